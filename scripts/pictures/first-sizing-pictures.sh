#!/usr/bin/env bash
# Makes the pictures of the README's "Your first sizing" walkthrough and of the user guide's first sizing
# (docs/pictures/first-sizing-*.png), and those of the German guide (first-sizing-de-*.png).
# The road test drives the program's windows on a real X server (Xvfb) through the same steps it checks,
# and saves each window as the user sees it; the reports' first pages are drawn from their PDFs. Run it
# again whenever a window on the road changes.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh

build_dir=build/test
cmake --preset test >/dev/null
cmake --build --preset test --target test_road

pictures=$PWD/docs/pictures
mkdir -p "$pictures"
rm -f "$pictures"/first-sizing-*.png
for language in English German; do
  QV_ROAD_LANGUAGE=$language QV_ROAD_PICTURES=$pictures QT_QPA_PLATFORM=xcb QV_TEST_DATA_DIR=$PWD/data \
    QV_SOURCE_DIR=$PWD xvfb-run -a -s "-screen 0 1600x1200x24" "$build_dir/tests/test_road" \
    --gtest_filter='FirstSizing.LeadScrew*'
done
ls "$pictures"/first-sizing-*.png
