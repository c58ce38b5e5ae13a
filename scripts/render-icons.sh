#!/usr/bin/env bash
# Renders the PNG icons in desktop/icons/<size>/ from the two SVGs in desktop/icons/. The PNGs
# are committed, so building needs no SVG renderer; run this after editing an SVG. Needs
# rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
icons=$(cd "$(dirname "$0")/../desktop/icons" && pwd)
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/$size"
    for svg in "$icons"/*.svg; do
        name=$(basename "$svg" .svg)
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/$size/$name.png"
    done
done
