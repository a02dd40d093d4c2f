#!/usr/bin/env bash
# Installs the missing Debian packages, configures one preset and builds it.
# Usage: scripts/setup.sh PRESET [TARGET...]
# Prints one line per step; the tools' full output goes to build/PRESET/setup.log, and its
# end is printed when a step fails. DUSTLANTERN_JOBS limits the parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-release}"; shift || true
build="build/$preset"
log="$build/setup.log"
mkdir -p "$build"
: > "$log"

# step TITLE COMMAND...: runs the command with its output in the log.
step() {
  local title="$1"; shift
  echo "$title"
  printf '\n== %s\n' "$title" >> "$log"
  if ! "$@" >> "$log" 2>&1; then
    echo "$title failed; the end of $log:" >&2
    tail -n 30 "$log" >&2
    exit 1
  fi
}

install_packages() {
  local sudo_cmd=()
  if [[ "$(id -u)" != 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

# A build tree made by another generator cannot be configured again; its cache goes (the
# built files stay, so only the build steps run again).
configure() {
  if cmake --preset "$preset"; then return 0; fi
  grep -q "Does not match the generator used previously" "$log" || return 1
  echo "-- the generator changed: configuring $build afresh"
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  cmake --preset "$preset"
}

missing=()
while read -r pkg command; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if [[ -n "${command:-}" ]] && command -v "$command" >/dev/null 2>&1; then continue; fi
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < scripts/packages.txt
if ((${#missing[@]})); then
  step "Installing Debian packages: ${missing[*]}" install_packages "${missing[@]}"
fi

# Always: cheap when nothing changed, and edits to the presets take effect.
step "Configuring $preset" configure

jobs="${DUSTLANTERN_JOBS:-$(nproc 2>/dev/null || echo 2)}"
if (($#)); then
  step "Building $preset: $*" cmake --build --preset "$preset" -j "$jobs" --target "$@"
else
  step "Building $preset" cmake --build --preset "$preset" -j "$jobs"
fi
