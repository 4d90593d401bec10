#!/usr/bin/env bash
# The main job on the bundled sample client: builds, copies Client/ to work/Client and runs the desk
# tools on the copy (the bundled files stay as they are).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
mkdir -p build
tools/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
rm -rf work/Client
mkdir -p work
cp -r Client work/Client
for area in work/Client/Assets/Shipdata/Database/*/; do
  build/release/shipdata reserialize work/Client "$(basename "$area")"
done
# The protocol signature tables of the sample client's message definitions.
build/release/shipdata signatures work/Client
