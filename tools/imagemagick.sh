# Sourced by the picture scripts: finds the real ImageMagick convert and checks for a font.
# After `findConvert`, $convert is the program to call.

# Some machines put a picture-viewing stand-in for convert first on the PATH; it cannot draw.
findConvert() {
    convert=/usr/bin/convert
    [ -x "$convert" ] || convert=$(command -v convert || true)
    if [ -z "$convert" ] || ! "$convert" -version 2>/dev/null | grep -q '^Version: ImageMagick'; then
        echo "$(basename "$0"): ImageMagick's convert is needed (Debian package: imagemagick)" >&2
        exit 1
    fi
}

# needFont FONT WHAT PACKAGE: stops with a message naming the Debian package when FONT is missing.
needFont() {
    local fonts
    fonts=$("$convert" -list font)  # read whole: grep -q stopping early would fail the pipe
    if ! grep -q "Font: $1\$" <<<"$fonts"; then
        echo "$(basename "$0"): the font $2 is needed (Debian package: $3)" >&2
        exit 1
    fi
}
