#!/usr/bin/env bash
# Fails, naming each offending line, where an include breaks the layers: the engine knows nothing of the game,
# the subsystems know nothing of the scene or the tools, and only the engine includes SDL, curl or Asio.
set -euo pipefail
cd "$(dirname "$0")/../.."

game='core|data|board|input|ui|services|audio|scene|playtest|atlas|synth|pack'
subsystems=(src/core src/data src/board src/input src/ui src/services src/audio)
broken=0

report() {
  local rule=$1 lines
  lines=$(cat)
  [[ -z $lines ]] && return
  echo "$rule:" >&2
  echo "$lines" | sed 's/^/  /' >&2
  broken=1
}

report "the engine includes the game" < <(grep -rnE "#include \"($game)/" src/engine || true)
report "a subsystem includes the scene or a tool" \
  < <(grep -rnE '#include "(scene|playtest|atlas|synth|pack)/' "${subsystems[@]}" || true)
report "only the engine includes SDL, curl or Asio" \
  < <(grep -rnE '#include [<"](SDL[^>"]*|curl/[^>"]*|asio[^>"]*)[>"]' src tools | grep -v '^src/engine/' || true)
exit "$broken"
