#!/bin/bash
# Regenerates every picture under assets/ from the sources kept in tools/:
# the original coastline photograph and the SVG drawings of the toolbar.
# The build never runs this; its outputs are committed.  Run it by hand after
# changing a source, the publisher's texts, or the layout below.
#
# Needs ImageMagick 6 (/usr/bin/convert), rsvg-convert (Debian package
# librsvg2-bin, which draws the toolbar's SVG files to PNG) and the Liberation
# fonts; `scripts/deps tools` installs all three.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)

# Called by full path: another convert earlier on PATH must not stand in.
IM=/usr/bin/convert
IDENTIFY=/usr/bin/identify
RSVG=rsvg-convert

for tool in "$IM" "$IDENTIFY"; do
    [[ -x $tool ]] || { echo "make_pictures: $tool is missing (ImageMagick 6)" >&2; exit 1; }
done
command -v "$RSVG" >/dev/null ||
    { echo "make_pictures: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }

src_photo=$root/tools/coastline-original.jpg
src_toolbar=$root/tools/toolbar
publisher_h=$root/windows/kit/publisher.h
out=$root/assets

liberation=/usr/share/fonts/truetype/liberation
font_title=$liberation/LiberationSerif-Bold.ttf
font_text=$liberation/LiberationSans-Regular.ttf
font_name=$liberation/LiberationSans-Bold.ttf
font_slogan=$liberation/LiberationSerif-Italic.ttf
for f in "$font_title" "$font_text" "$font_name" "$font_slogan"; do
    [[ -r $f ]] || { echo "make_pictures: font $f is missing (fonts-liberation)" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# PNG writers stamp the time of writing into the file unless told not to;
# leaving it out keeps reruns byte-identical and the diffs honest.
png_quiet=(-strip -define 'png:exclude-chunks=date,time')

# The lettering repeats the program's own texts, so it reads them from the
# header rather than keeping a second copy that could drift.  A value may be
# split over several adjacent string literals; they are joined here.
publisher_text() {
    awk -v key="$1" '
        $0 ~ ("char " key "\\[\\] *=") { on = 1 }
        on {
            s = $0
            while (match(s, /"[^"]*"/)) {
                text = text substr(s, RSTART + 1, RLENGTH - 2)
                s = substr(s, RSTART + RLENGTH)
            }
            if ($0 ~ /;[[:space:]]*(\/\/.*)?$/) { print text; found = 1; exit }
        }
        END { if (!found) exit 1 }
    ' "$publisher_h" || { echo "make_pictures: $1 not found in $publisher_h" >&2; exit 1; }
}

product=$(publisher_text ProductName)
description=$(publisher_text Description)
maker=$(publisher_text Name)
slogan=$(publisher_text Slogan)
place="Sun Island, Maldives"

mkdir -p "$out" "$out/toolbar"

# ---------------------------------------------------------------------------
# The plain photograph, behind the index window.  That window draws it at
# its declared resolution, so the 200 dpi in the JFIF header matters as much
# as the pixels do.
"$IM" "$src_photo" -strip -colorspace sRGB \
    -density 200 -units PixelsPerInch \
    -quality 90 -sampling-factor 2x2,1x1,1x1 -interlace none \
    "$out/coastline.jpg"

# ---------------------------------------------------------------------------
# The lettered photograph, behind the main frame.  It is drawn unscaled from
# the top-left corner of whatever size the frame has, so the lettering sits in
# the open sky at top-left, clear of the palm frond (which starts about 680 px
# in) and above the horizon: on a small screen it is still whole.
navy='#0d2447'
block_width=470

# The trademark sign is set apart, smaller and raised, as a typesetter would;
# the font's own glyph is as tall as the capitals and shouts.
"$IM" -background none -fill "$navy" -gravity North \
    \( -font "$font_title" -pointsize 66 label:"$product" \) \
    \( -size 2x1 xc:none +size \) \
    \( -font "$font_title" -pointsize 30 label:"™" -gravity North -splice 0x8 \) \
    +append +repage "$tmp/title.png"

# Each -size is undone straight away: it would otherwise also set the size
# of every later label and squash it.
"$IM" -background none -fill "$navy" \
    "$tmp/title.png" \
    \( -size 1x8 xc:none +size \) \
    \( -size ${block_width}x -font "$font_text" -pointsize 22 -interline-spacing 4 \
       caption:"$description" +size \) \
    \( -size 1x18 xc:none +size \) \
    \( -size 56x3 xc:"$navy" +size \) \
    \( -size 1x12 xc:none +size \) \
    \( -font "$font_name" -pointsize 26 label:"$maker" \) \
    \( -font "$font_slogan" -pointsize 22 label:"$slogan" \) \
    \( -size 1x14 xc:none +size \) \
    \( -font "$font_text" -pointsize 15 -kerning 1.5 -fill '#2b4a75' label:"$place" \) \
    -append +repage "$tmp/lettering.png"

# A soft pale halo lifts the navy off the brighter patches of sky, and a
# faint darker offset gives the letters a little depth without a hard edge.
"$IM" "$tmp/lettering.png" \
    \( -clone 0 -background white -shadow 75x4+0+0 \) \
    \( -clone 0 -background "$navy" -shadow 30x1.2+1+2 \) \
    -delete 0 \( "$tmp/lettering.png" \) \
    -background none -layers merge +repage "$tmp/lettering-shaded.png"

# The shaded layer reaches 8 px (twice the halo's sigma) beyond the text on
# every side, so this offset starts the text block 48 px in and 36 px down.
# Full-resolution colour keeps the small navy letters free of chroma smear.
"$IM" "$src_photo" -strip -colorspace sRGB \
    "$tmp/lettering-shaded.png" -geometry +40+28 -composite \
    -density 96 -units PixelsPerInch \
    -quality 90 -sampling-factor 1x1,1x1,1x1 -interlace none \
    "$out/coastline-lettered.jpg"

# ---------------------------------------------------------------------------
# The application icon.  At 32 px a wide view turns to mush, so the square is
# cut round the pier (centred on it, bottom edge kept): the water villas, the
# lagoon, the bushes either side and the tip of the palm frond still read as a
# tropical shore.  The pale haze of the original is lifted a little, since
# small pictures need more colour and contrast to carry.
icon_crop=700x700+305+137

"$IM" "$src_photo" -strip -colorspace sRGB -crop "$icon_crop" +repage \
    -modulate 100,130 -sigmoidal-contrast 3x50% "$tmp/icon-square.png"

for size in 48 64 128 256; do
    "$IM" "$tmp/icon-square.png" -filter Lanczos -resize ${size}x${size} \
        -unsharp 0x0.6+0.6+0.02 "${png_quiet[@]}" "PNG24:$out/icon-$size.png"
done

# The window icon proper: 256 colours, as an indexed PNG.  No dithering, since
# at this size a dither pattern is louder than the banding it would hide.
"$IM" "$tmp/icon-square.png" -filter Lanczos -resize 32x32 \
    -unsharp 0x0.5+0.8+0.02 +dither -colors 256 "${png_quiet[@]}" \
    "PNG8:$out/icon-32.png"

# The icon of the Windows program, for its resource script: the sizes the
# shell asks for, each drawn from the square as above rather than scaled from
# another size. ICO keeps the 256 px picture as a PNG; it is stamped with no
# time either.
for size in 16 24; do
    "$IM" "$tmp/icon-square.png" -filter Lanczos -resize ${size}x${size} \
        -unsharp 0x0.5+0.8+0.02 "${png_quiet[@]}" "PNG32:$tmp/icon-$size.png"
done
"$IM" "$tmp/icon-16.png" "$tmp/icon-24.png" "$out/icon-32.png" "$out/icon-48.png" \
    "$out/icon-64.png" "$out/icon-256.png" "${png_quiet[@]}" "ICO:$out/icon.ico"

# ---------------------------------------------------------------------------
# Toolbar images.  The image list keys transparency on grey 192,192,192, so
# each drawing is flattened onto exactly that grey with no alpha channel left:
# anti-aliased edges then fade into the colour that disappears, and no halo
# of some other background shows on a themed toolbar.
key_grey='rgb(192,192,192)'

for name in back forward stop refresh home search; do
    "$RSVG" --width 24 --height 24 --format png \
        "$src_toolbar/$name.svg" > "$tmp/$name-alpha.png"
    "$IM" "$tmp/$name-alpha.png" -background "$key_grey" -alpha remove -alpha off \
        -type TrueColor "${png_quiet[@]}" "PNG24:$out/toolbar/$name.png"
done

# ---------------------------------------------------------------------------
# Checks that would otherwise only show up as a wrong-sized picture on screen.
fail=0
check() {
    local file=$1 format=$2 want=$3 got
    got=$("$IDENTIFY" -format "$format" "$file")
    if [[ $got != "$want" ]]; then
        echo "make_pictures: $file: got '$got', want '$want'" >&2
        fail=1
    fi
}

check "$out/coastline.jpg" '%wx%h %x %y %U' '1280x837 200 200 PixelsPerInch'
check "$out/coastline-lettered.jpg" '%wx%h' '1280x837'
check "$out/icon-32.png" '%wx%h' '32x32'
for size in 48 64 128 256; do
    check "$out/icon-$size.png" '%wx%h' "${size}x${size}"
done
check "$out/icon.ico" '%wx%h,' '16x16,24x24,32x32,48x48,64x64,256x256,'
for name in back forward stop refresh home search; do
    check "$out/toolbar/$name.png" '%wx%h %[channels]' '24x24 srgb'
    # A mostly opaque drawn pixel that lands exactly on the key grey would be
    # punched out of the button; keep the drawings off that colour.
    hits=$("$IM" \( "$tmp/$name-alpha.png" -alpha extract -threshold 50% \) \
              \( "$out/toolbar/$name.png" -fill black +opaque "$key_grey" \
                 -fill white -opaque "$key_grey" \) \
              -compose Multiply -composite -format '%[fx:round(mean*w*h)]' info:)
    if [[ $hits != 0 ]]; then
        echo "make_pictures: $name.png: $hits drawn pixels are the transparent grey" >&2
        fail=1
    fi
done
[[ $fail == 0 ]] || exit 1

echo "make_pictures: pictures written to $out"
