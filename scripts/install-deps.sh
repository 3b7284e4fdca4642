#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tirilo need, only where they are missing.
set -eu
packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libjpeg62-turbo-dev
          libgl-dev xvfb xauth xdotool imagemagick x11-apps x11-utils appstream desktop-file-utils dpkg-dev file
          libbenchmark-dev)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
