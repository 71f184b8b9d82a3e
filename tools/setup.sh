# Shared by ./play and ./run-tests, which source it from the project's root.

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' tools/packages.txt); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The tests ask a real time server. Installing its package would take over the machine's clock service, so it is only
# unpacked, into build/chrony.
unpack_time_server() {
    [[ -x build/chrony/usr/sbin/chronyd ]] && return 0
    mkdir -p build/chrony
    (
        cd build/chrony
        apt-get download -qq chrony || { as_root apt-get update -qq && apt-get download -qq chrony; }
        dpkg -x chrony_*.deb .
        rm chrony_*.deb
    )
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
}
