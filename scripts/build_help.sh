#!/usr/bin/env bash
# Compiles the help pages of help/ into help/Zarpel_Turnier-Hilfe.chm. Run it after changing
# a page and commit the compiled file with its sources: a test fails while they differ.
# Needs chmcmd (Debian package fp-utils, about 250 MB with what it pulls in, so setup.sh
# leaves it out).
set -euo pipefail
cd "$(dirname "$0")/../help"
if ! command -v chmcmd >/dev/null; then
  echo "chmcmd is missing: apt-get install fp-utils" >&2
  exit 1
fi
# chmcmd writes the full path of each page of the context map into the file: compile in
# a scratch copy, so no path of this machine ends up there.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r ./*.hhp ./*.htm ./*.css bilder "$work/"
(cd "$work" && chmcmd Zarpel_Turnier-Hilfe.hhp)
install -m 644 "$work/Zarpel_Turnier-Hilfe.chm" Zarpel_Turnier-Hilfe.chm
