# Shared by ./play and ./check. Sourced with the checkout as the working directory.

# With these two, every checkout on the machine shares one compiler cache.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

# Installs the missing packages of packages.txt: those for playing, or with "check" all of them.
install_packages() {
    local wanted installed missing sudo=
    wanted=$(awk -v all="${1:-}" '/^\[check\]/ { if (all == "") exit; next } /^[a-z]/' packages.txt | sort)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure the counterparts of packages.txt are installed." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [ -n "$missing" ] || return 0
    echo "About to install: $missing"
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}
