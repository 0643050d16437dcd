# Shared by ./play, ./check and .ci/run: installing packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# install_packages GROUP...: installs whatever is missing of those groups of packages.txt.
install_packages() {
  local wanted=() missing=() package group
  while read -r package group; do
    if [[ $package != \#* && -n $group && " $* " == *" $group "* ]]; then wanted+=("$package"); fi
  done <"$root/tools/setup/packages.txt"

  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. If the build fails, install your system's equivalents of:" >&2
    echo "  ${wanted[*]}" >&2
    return
  fi

  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Installing needs root, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure DIR [CMAKE_OPTION...]: sets up a build folder, unless that has been done.
configure() {
  local dir=$root/$1
  shift
  [[ -f $dir/build.ninja ]] || cmake -S "$root" -B "$dir" -G Ninja "$@"
  [[ -e $root/compile_commands.json ]] || ln -sfr "$dir/compile_commands.json" "$root/compile_commands.json"
}

# build_and_test DIR
build_and_test() {
  cmake --build "$root/$1"
  ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600
}
