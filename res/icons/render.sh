#!/bin/sh
# Renders the PNG sizes of the icons from their SVG sources (needs rsvg-convert,
# package librsvg2-bin). Run after changing an SVG; the PNGs are committed.
set -eu
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w $size -h $size kestrune.svg -o kestrune-$size.png
done
for icon in msg-time-offset msg-generic msg-custom-offset msg-custom-after msg-time-after; do
  for size in 16 32; do
    rsvg-convert -w $size -h $size $icon.svg -o $icon-$size.png
  done
done
