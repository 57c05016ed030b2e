# The Debian packages that the project needs, and their installation. Sourced by ./play and ./check.

PLAY_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libglm-dev libfreetype-dev libstb-dev libtinygltf-dev librecast-dev
    nlohmann-json3-dev libpugixml-dev libfmt-dev libsigc++-3.0-dev libcli11-dev
    libssl-dev libcurl4-openssl-dev libmicrohttpd-dev libsqlite3-dev libpq-dev
    librsvg2-dev libfluidsynth-dev timgm6mb-soundfont fonts-lato fonts-wqy-microhei
)

CHECK_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy postgresql xvfb xauth xdotool iproute2
)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; going on in the hope that the like of these is installed: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        # A Debian installed with a root password has no sudo; say how to go on rather than fail on a missing command.
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root, and sudo is not installed; as root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
