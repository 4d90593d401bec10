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
# The whole desk run on the copy: trims, reader classes, key-0 check, registry listing, localization.
build/release/shipdata export "$PWD/work/Client" CHS | tee work/export.log
# The protocol signature tables of the sample client's message definitions.
build/release/shipdata signatures "$PWD/work/Client" | tee work/signatures.log
client=work/Client/Assets
echo
echo "The desk run's outputs (in the copy work/Client; Client/ is unchanged):"
show() { [ -e "$2" ] && printf '  %-34s %s\n' "$1" "$2"; return 0; }
show "console log" work/export.log
show "reader classes ($(ls "$client"/Plugins/Database/*.cs 2>/dev/null | wc -l) files)" "$client/Plugins/Database"
show "datasets, trimmed and localized" "$client/Shipdata/Database/CHS"
show "string bank" "$client/Shipdata/Database/CHS/_LocaleText.csv"
show "text-id enumeration" "$client/Plugins/Client/Misc/Localization/TextDef.cs"
show "help ids" "$client/Shipdata/Help"
show "help list" "$client/Shipdata/FileRoot/Help.fls"
show "signatures for the host" "$client/Plugins/Net/Messages/ProtocalSignature.cs"
show "signatures for the scripts" "$client/Shipdata/LuaRoot/Net/ProtocalSignature.lua"
# The script layer of the exported copy started in the stand-in host: five seconds of virtual time.
echo
echo "The script layer in the stand-in host (100 frames of 50 ms):"
build/release/clienthost --frames 100 --frame-ms 50 work/Client
