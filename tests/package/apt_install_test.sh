#!/usr/bin/env bash
# The Debian package installed by `apt install` into a fresh, minimal Debian
# root of this machine's release, so that apt has to find every dependency
# the package names: then quil-calc prints the README's worked example, quil
# says the package's version and, asked for help with F1 on the display of
# scripts/with-xvfb, hands its installed help file to the desktop's opener (a
# stand-in first on PATH). The root is made once by debootstrap and kept in
# ROOTS; each run installs into a copy of it, thrown away at the end. Needs
# the network to the Debian mirror of this machine's apt sources, and root
# for chroot (through sudo).
# Usage (run under scripts/with-xvfb): apt_install_test.sh DEB README ROOTS
set -u
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=DISPLAY "$0" "$@"
fi
deb=$1
readme=$2
roots=$3

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../e2e/common.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/checks.sh"

[ -f "$deb" ] || give_up "$deb is missing (make package makes it)"
version=$(dpkg-deb -f "$deb" Version) || give_up "$deb has no Version field"
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
# The mirror this machine's own apt sources name for the release's main
# component, as a debootstrap of the release there would take it. The
# $(...) are apt's fields, not the shell's.
# shellcheck disable=SC2016
mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
    awk -v release="$release" '$2 == release && $3 == "main" { print $1; exit }')
[ -n "$mirror" ] || give_up "the apt sources of this machine name no mirror of $release main"

base=$roots/$release
if [ ! -e "$base/.complete" ]; then
    echo "making a minimal Debian $release root in $base (once)"
    rm -rf "$base"
    mkdir -p "$roots"
    if ! debootstrap --variant=minbase "$release" "$base" "$mirror" >"$work/debootstrap.log" 2>&1; then
        tail -n 20 "$work/debootstrap.log" >&2
        rm -rf "$base"
        give_up "debootstrap of $release from $mirror failed"
    fi
    touch "$base/.complete"
fi

# The copy lies in the work folder, removed at exit. Nothing is mounted in it.
root=$work/root
cp -a "$base" "$root" || give_up "could not copy $base"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
export DEBIAN_FRONTEND=noninteractive
echo "apt install ./$(basename "$deb") in a fresh $release root"
if ! chroot "$root" sh -c "apt-get update && apt-get install -y /tmp/$(basename "$deb")" \
    >"$work/apt.log" 2>&1; then
    tail -n 30 "$work/apt.log" >&2
    give_up "apt could not install the package"
fi

# The programs run in the root, with its own PATH, settings and runtime folder.
mkdir -p "$root/tmp/config"
mkdir -m 700 "$root/tmp/runtime"
in_root=(chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root DISPLAY="$DISPLAY"
    XDG_CONFIG_HOME=/tmp/config XDG_RUNTIME_DIR=/tmp/runtime)
run_installed() {
    "${in_root[@]}" "$@"
}

check_programs "$readme" "$version"
make_opener "$root/usr/local/bin" /tmp/opened
check_help /usr/share/quil/help/quil.html "$root/tmp/opened" "${in_root[@]}" quil

finish "apt install"
