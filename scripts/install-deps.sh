#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tirilo need, only where they are missing.
# When another installation holds the package manager's locks, it waits for them (up to LOCK_WAIT seconds,
# 300 by default) instead of failing, and says so.
set -eu
packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libjpeg62-turbo-dev
          libgl-dev xvfb xauth xdotool imagemagick x11-apps x11-utils appstream desktop-file-utils dpkg-dev file
          libbenchmark-dev psmisc man-db poppler-utils libsqlite3-dev qt6-image-formats-plugins
          libpng-dev openbox qt6-tools-dev qt6-l10n-tools)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
wait_seconds=${LOCK_WAIT:-300}
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# The first lock that another process holds, with that process's name; nothing when all are free. dpkg and
# apt hold a lock by keeping its file open, which fuser sees (it comes with psmisc; without it, apt-get's own
# timeout below still waits, only silently).
busy_lock() {
    command -v fuser >/dev/null || return 0
    local lock pid
    for lock in "${locks[@]}"; do
        [ -e "$lock" ] || continue
        pid=$($sudo fuser "$lock" 2>/dev/null | awk '{print $1}') || true
        [ -n "$pid" ] || continue
        echo "$lock is held by $(ps -o comm= -p "$pid" 2>/dev/null || echo "process $pid")"
        return 0
    done
}

# Waits, saying for what, until no other process holds a lock of the package manager or the time is up.
wait_for_locks() {
    local busy waited=0
    busy=$(busy_lock)
    [ -n "$busy" ] || return 0
    echo "Waiting up to ${wait_seconds} s for another installation to finish: $busy"
    while [ -n "$busy" ]; do
        if [ "$waited" -ge "$wait_seconds" ]; then
            echo "The package manager is still busy after ${wait_seconds} s ($busy); try again later." >&2
            return 1
        fi
        sleep 5
        waited=$((waited + 5))
        busy=$(busy_lock)
    done
    echo "The package manager is free again."
}

echo "Installing: ${missing[*]}"
wait_for_locks
lock_timeout=(-o "DPkg::Lock::Timeout=$wait_seconds")
$sudo apt-get "${lock_timeout[@]}" update -qq
wait_for_locks
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock_timeout[@]}" install -y -qq --no-install-recommends "${missing[@]}"
