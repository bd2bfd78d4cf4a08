#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Records the spoken lessons of the knowledge bank "整数" (content/texts/text10.txt):
# every entry "[title]text" is spoken as "title。text" by espeak-ng's Mandarin voice
# and encoded as a small mono MP3, content/sound/<title>.mp3. The program plays the
# file whose name is the caption of the clicked entry.
#
# Signs that a voice reads badly are written out in words first ("＋" as 加,
# "÷" as 除以, "3/4" as 4分之3 …), so the child hears what the page shows.
#
# Usage: tools/make_sounds.sh   (from anywhere; needs espeak-ng and lame,
#        Debian packages: espeak-ng lame)
set -euo pipefail
export LC_ALL=C.UTF-8   # the word rules below work on characters, not bytes

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bank="$here/../content/texts/text10.txt"
out="$here/../content/sound"

for tool in espeak-ng lame; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make_sounds.sh: $tool is needed (Debian package: $tool)" >&2
        exit 1
    fi
done

# The plain "cmn" voice reads the pinyin of some characters with English rules;
# the variant that reads Latin letters as pinyin says every character right.
voice=cmn
voices=$(espeak-ng --voices=cmn 2>/dev/null || true)
if grep -q 'cmn-latn-pinyin' <<< "$voices"; then
    voice=cmn-latn-pinyin
fi

mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Turns the signs of an entry into words for speaking.
spoken() {
    sed -e 's/\([0-9]\)……\([0-9]\)/\1余\2/g' \
        -e 's/……//g; s/…//g' \
        -e 's/\([0-9][0-9]*\)\/\([0-9][0-9]*\)/\2分之\1/g' \
        -e 's/\([0-9.][0-9.]*\)%/百分之\1/g' \
        -e 's/\([0-9]\)\.\([0-9]\)/\1点\2/g' \
        -e ':d' \
        -e 's/点\([零一二三四五六七八九]*\)0/点\1零/; s/点\([零一二三四五六七八九]*\)1/点\1一/' \
        -e 's/点\([零一二三四五六七八九]*\)2/点\1二/; s/点\([零一二三四五六七八九]*\)3/点\1三/' \
        -e 's/点\([零一二三四五六七八九]*\)4/点\1四/; s/点\([零一二三四五六七八九]*\)5/点\1五/' \
        -e 's/点\([零一二三四五六七八九]*\)6/点\1六/; s/点\([零一二三四五六七八九]*\)7/点\1七/' \
        -e 's/点\([零一二三四五六七八九]*\)8/点\1八/; s/点\([零一二三四五六七八九]*\)9/点\1九/' \
        -e 'td' \
        -e 's/“＋”//g; s/“－”//g' \
        -e 's/\([0-9a-z)]\|）\) *－/\1减/g; s/－ *\([0-9]\)/负\1/g; s/－/减/g; s/-\([0-9]\)/负\1/g' \
        -e 's/\([0-9a-z)]\|）\) *＋/\1加/g; s/＋ *\([0-9]\)/正\1/g; s/＋/加/g' \
        -e 's/×/乘/g; s/÷/除以/g; s/＝/等于/g; s/≈/约等于/g' \
        -e 's/＞/大于/g; s/＜/小于/g; s/℃/摄氏度/g; s/°/度/g'
}

count=0
while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    case $line in
        \[*\]*) ;;
        *) continue ;;
    esac
    rest=${line#\[}
    title=${rest%%]*}
    text=${rest#*]}
    [ -n "$title" ] || continue
    speech=$(printf '%s。%s\n' "$title" "$text" | spoken)
    espeak-ng -v "$voice" -s 150 -w "$tmp/entry.wav" "$speech"
    lame --quiet -m m -b 32 --resample 22.05 "$tmp/entry.wav" "$out/$title.mp3"
    count=$((count + 1))
done < "$bank"

echo "make_sounds.sh: $count recordings in $out"
