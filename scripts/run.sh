#!/usr/bin/env bash
# Installs what is missing, builds (Release), installs into dist/ and starts the program.
# The program keeps its data beside the executable: installing only replaces the program
# file, its sound player, the help file and the shipped sounds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target turnier
mkdir -p dist/Wav-Dateien
install -m 755 build/src/turnier dist/turnier
install -m 644 build/src/turnier_sound.so dist/turnier_sound.so
install -m 644 help/Zarpel_Turnier-Hilfe.chm dist/Zarpel_Turnier-Hilfe.chm
install -m 644 build/src/Wav-Dateien/Anpfiff.wav build/src/Wav-Dateien/Abpfiff.wav \
  build/src/Wav-Dateien/Gong.wav dist/Wav-Dateien/
exec dist/turnier "$@"
