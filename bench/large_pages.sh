#!/bin/bash
# Large pages: wrenfold's large_page_bench (in-process, offscreen, through the main window)
# on a 100 MB page of many lines and a 20 MB page on one line, then geany (the same editing
# component) on the same files for what can be measured from outside: open to first paint
# (until its window, titled with the file's name, is shown under Xvfb) and peak memory.
# Usage: bench/large_pages.sh [build-dir] [display]   (needs Xvfb, xdotool, geany)
set -u
build=${1:-build}
display=${2:-:52}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same pages large_page_bench generates.
python3 - "$work" <<'PY'
import sys
rows = ['<TR><TD ALIGN="left"><A HREF="page.html#row">A link</A></TD><TD>Some text</TD></TR>',
        '<P>Plain paragraph text with an entity &amp; and <B>bold</B> words in it.</P>',
        '<!-- a comment between the rows of the table -->',
        '<SCRIPT LANGUAGE="JavaScript">var x = 1; if (x > 0) { x = x + 1; }</SCRIPT>']
for name, size, eol in (("multi.html", 100 << 20, "\r\n"), ("single.html", 20 << 20, "")):
    parts = ["<HTML><HEAD><TITLE>Large page</TITLE></HEAD><BODY><TABLE>" + eol]
    n, i = len(parts[0]), 0
    while n < size:
        row = rows[i % 4] + str(i) + eol
        parts.append(row); n += len(row); i += 1
    parts.append("</TABLE></BODY></HTML>" + eol)
    open(f"{sys.argv[1]}/{name}", "w", newline="").write("".join(parts))
PY

for page in multi single; do
    echo "== wrenfold, $page"
    QT_QPA_PLATFORM=offscreen "$build/bench/large_page_bench" "$page" "$work/$page.html" 2>/dev/null
done

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
for page in multi single; do
    home=$(mktemp -d)
    start=$(date +%s.%N)
    DISPLAY=$display HOME=$home geany --no-session --no-plugins --new-instance \
        "$work/$page.html" >/dev/null 2>&1 &
    pid=$!
    until DISPLAY=$display xdotool search --onlyvisible --name "$page.html" >/dev/null 2>&1; do
        sleep 0.05
        kill -0 $pid 2>/dev/null || break
    done
    shown=$(date +%s.%N)
    sleep 3  # let it settle (colouring, layout) before reading its peak
    peak=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
    echo "== geany, $page"
    awk -v a="$start" -v b="$shown" -v p="$peak" 'BEGIN {
        printf "open to first paint       %8.1f ms\npeak memory               %8.1f MB\n",
               (b - a) * 1000, p / 1024 }'
    kill $pid
    wait $pid 2>/dev/null
    rm -rf "$home"
done
kill $xvfb
