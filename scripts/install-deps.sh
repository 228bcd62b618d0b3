#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent: packages already present are skipped, and nothing is printed when all are there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libsqlite3-dev sqlite3
  libssl-dev   # libcrypto: the SHA-256 of a delivered catalog
  libhpdf-dev libharfbuzz-dev libfribidi-dev   # the PDF writer: subsets and shaping of the report font, text order
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xauth libxcb1-dev
  x11-utils   # xprop: the first start check reads the main window's window role
  poppler-utils     # pdftotext, pdftoppm: the report tests read the written PDFs
  python3-pdfminer mupdf-tools   # two more PDF readers (pdf2txt, mutool) for the reports' text and layout checks
  xdg-utils   # Help > Contents and the report viewer open files with the desktop's opener
  openbox xdotool imagemagick   # looking at the program on a virtual screen: a window manager, clicks, screenshots
  clang lld
  universal-ctags   # the layer check reads the functions engine headers declare
  clang-format      # scripts/format.sh and the format check of .ci/run
)

# One query for all of them (one per package took a second at every test run).
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '/ install ok installed$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
  if ! grep -qx -- "$p" <<<"$installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
