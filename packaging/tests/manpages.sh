#!/usr/bin/env bash
# Checks the manual pages: each renders with `man -l` without a warning, has its NAME line, and describes
# every option and command that its program's --help names in an entry of its own, so the page cannot fall
# behind the program.
#
# usage: manpages.sh PAGE PROGRAM [PAGE PROGRAM ...]
set -euo pipefail
command -v man >/dev/null || { echo "man is missing (scripts/install-deps.sh installs man-db)" >&2; exit 1; }
failed=0
while [ $# -ge 2 ]; do
    page=$1 program=$2
    shift 2
    warnings=$(MANWIDTH=100 man --warnings -l "$page" 2>&1 >/dev/null) || true
    text=$(MANWIDTH=100 man -l "$page" 2>/dev/null | col -bx)
    [ -z "$warnings" ] || { echo "$page: warnings from man: $warnings" >&2; failed=1; }
    name=$(basename "$program")
    grep -qE "^ {7}$name +- " <<<"$text" || { echo "$page: no NAME line for $name" >&2; failed=1; }
    # Options of --help ("-o", "--level") and, for a tool with commands, the commands of its list.
    help=$("$program" --help)
    words=$(grep -oE '(^|[][ ,])--?[a-zA-Z][a-zA-Z-]*' <<<"$help" | tr -d '[] ,' | sort -u)
    words+=$'\n'$(sed -n '/^Commands:/,/^$/s/^  \([a-z]*\) .*/\1/p' <<<"$help")
    for word in $words; do
        # An entry starts at the page's indent, an option perhaps after its short form: "       -h, --help".
        grep -qE -- "^ {7}(-[a-zA-Z], )?$word( |,|\$)" <<<"$text" ||
            { echo "$page: no entry for \"$word\" of $name --help" >&2; failed=1; }
    done
done
[ "$failed" -eq 0 ] && echo "manual pages: all is well"
exit "$failed"
