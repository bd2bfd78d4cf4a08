#!/usr/bin/env bash
# The worksheet's PDF read back as text (pdftotext, from poppler-utils): its first page asks the
# questions of the page the same seed builds, each with a blank line, and the answer key on the
# last page gives that page's expected answers. A topic without answer boxes is refused.
set -euo pipefail
export LC_ALL=C.UTF-8
cli="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cli" page -100 --count 10 --seed 21 > "$tmp/page.html"
"$cli" worksheet -100 --count 10 --pages 2 --seed 21 --pdf "$tmp/sheet.pdf" > /dev/null
pdftotext "$tmp/sheet.pdf" "$tmp/sheet.txt"
# The PDF's text map gives some characters as the Kangxi radicals that share their glyph
# ("⻚" for "页", "⽇" for "日"): read them back as the characters printed.
flat=$(sed 's/⻚/页/g; s/⽇/日/g' "$tmp/sheet.txt" | tr -d ' \t\n\f')
[[ $flat == *答案：* ]] || { echo "no answer key"; exit 1; }
questions=${flat%%答案：*}
key=${flat#*答案：}
first_page=${questions%%第2页，共2页*}
key_first_page=${key%%第2页*}

found=0
while IFS='|' read -r n text answer; do
    text=$(printf '%s' "$text" | sed 's/&nbsp;//g' | tr -d ' ')
    [[ $first_page == *"第${n}题：${text}________"* ]] || { echo "question $n ($text) is not on the first page"; exit 1; }
    [[ $key_first_page == *"第${n}题：${answer}第"* || $key_first_page == *"第${n}题：${answer}" ]] ||
        { echo "the key does not give $answer for question $n"; exit 1; }
    found=$((found + 1))
done < <(grep -oE '第[0-9]+题：[^<]*<input[^>]*>' "$tmp/page.html" |
         sed -E 's/^第([0-9]+)题：([^<]*)<input.*[[:space:]]tag=([^[:space:]>]*).*$/\1|\2|\3/')
[[ $found -eq 10 ]] || { echo "read $found questions of the page, not 10"; exit 1; }
[[ $(grep -o '姓名：' "$tmp/sheet.txt" | wc -l) -eq 2 ]] || { echo "not two pages with a header"; exit 1; }

# A lesson has no answer boxes: refused with exit code 1 and no file.
if "$cli" worksheet --tab 规律运算 '$7787701' --pdf "$tmp/lesson.pdf" 2> "$tmp/err.txt"; then
    echo "a lesson was printed as a worksheet"; exit 1
fi
grep -q '没有答题框' "$tmp/err.txt"
[[ ! -s $tmp/lesson.pdf ]]
echo "worksheet agrees with the page: $found questions"
