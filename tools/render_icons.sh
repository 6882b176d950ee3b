#!/usr/bin/env bash
# Renders the icons and images compiled into the program from their SVG
# sources in resources/images (rsvg-convert from librsvg2-bin, convert from
# ImageMagick). The PNG and JPEG files are committed beside the sources, so
# the build does not need these tools; run this after changing a source.
# colortest.jpg is compiled in by the colour tab's own resource file.
# The launcher icon resources/icons/zovlumo.svg (the logo's mark) is rendered
# into resources/icons/<size>.png, the sizes the package installs into the
# desktop's icon theme.
set -euo pipefail
images="$(cd "$(dirname "${BASH_SOURCE[0]}")/../resources/images" && pwd)"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (install librsvg2-bin)" >&2; exit 1; }
for svg in "$images"/*.svg; do
  name="$(basename "$svg" .svg)"
  case "$name" in
    colortest)
      tmp="$(mktemp -d)"
      trap 'rm -rf "$tmp"' EXIT
      rsvg-convert "$svg" -o "$tmp/colortest.png"
      # A photograph-like JPEG: a little noise over the drawing.
      convert "$tmp/colortest.png" -attenuate 0.4 +noise Gaussian -quality 92 "$images/colortest.jpg"
      ;;
    *)
      rsvg-convert "$svg" -o "$images/$name.png"
      ;;
  esac
done

icons="$(cd "$images/../icons" && pwd)"
for size in 16 22 24 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" "$icons/zovlumo.svg" -o "$icons/$size.png"
done
