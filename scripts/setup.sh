#!/usr/bin/env bash
# Installs the Debian packages the build needs; safe to run again.
set -euo pipefail
# xvfb, openbox, libxcb1-dev: the window tests that run on a real X display under a window
# manager and ask the X server what it shows; x11-xserver-utils: xrandr, which makes the two
# monitors of the desktop that some of them need; qt6-translations-l10n: Qt's own dialogs in
# German; libchm-dev: the help window reads the compiled help file.
packages=(cmake g++ make qt6-base-dev qt6-multimedia-dev libjpeg62-turbo-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation poppler-utils
          xvfb xauth openbox libxcb1-dev x11-xserver-utils qt6-translations-l10n libchm-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
