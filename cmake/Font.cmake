# Ships the system's copy of the game's typeface, with its licence.

find_file(FONT_FILE Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand quicksand TTF REQUIRED)
find_file(FONT_LICENCE NAMES copyright OFL.txt
          PATHS /usr/share/doc/fonts-quicksand /usr/share/licenses/ttf-quicksand NO_DEFAULT_PATH REQUIRED)

set(fonts_dir ${SHIPPED_DIR}/Resources/Fonts)
add_custom_command(
  OUTPUT ${fonts_dir}/Quicksand-Bold.ttf ${fonts_dir}/Quicksand-Licence.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${FONT_FILE} ${fonts_dir}/Quicksand-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${FONT_LICENCE} ${fonts_dir}/Quicksand-Licence.txt
  DEPENDS ${FONT_FILE} ${FONT_LICENCE}
  COMMENT "Copying the font"
  VERBATIM)
add_custom_target(font DEPENDS ${fonts_dir}/Quicksand-Bold.ttf)
add_dependencies(shipped_data font)
