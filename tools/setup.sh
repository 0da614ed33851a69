# What ./play and ./check share: installing missing packages, and building. Sourced from the project's root.

game_packages=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libx11-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev librecast-dev libglm-dev
  libsdl2-ttf-dev fonts-quicksand fonts-noto-color-emoji fonts-materialdesignicons-webfont
  libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  libsqlite3-dev libyaml-cpp-dev libcli11-dev libfmt-dev libstb-dev
  libgtest-dev libgmock-dev
)
check_packages=(clang-format xvfb xdotool xauth)

say() { printf '== %s\n' "$*" >&2; }
die() { printf '%s: %s\n' "${0##*/}" "$*" >&2; exit 1; }

install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian; going on in the hope that the libraries in tools/setup.sh are installed"
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "there is no sudo; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq >&2 || say "Could not refresh the package lists; trying those already here"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq -o DPkg::Lock::Timeout=300 --no-install-recommends "${missing[@]}" >&2 ||
    die "could not install ${missing[*]}"
}

# One job for each core, as far as there is a gigabyte of memory for each.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build FOLDER TARGET [CMAKE OPTION ...]
build() {
  local folder=$1 target=$2
  shift 2
  # A build folder that was made before the project moved is of no use.
  if [[ ! -f $folder/build.ninja ]] || ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$folder/CMakeCache.txt"; then
    say "Configuring $folder/ (the first build takes a few minutes)"
    cmake --fresh -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >&2
  fi
  [[ $folder != build ]] || ln -sfn build/compile_commands.json compile_commands.json
  say "Building $target in $folder/"
  ninja -C "$folder" -j "$(job_count)" "$target" >&2
}
