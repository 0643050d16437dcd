# Sets `out` to every C++ source under the given folders, so that a new file needs no listing.
function(collect_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Everything that the game reads at run time. Each content tool adds its own target to this one.
add_custom_target(shipped_data ALL)
