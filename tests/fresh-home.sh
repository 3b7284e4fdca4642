#!/usr/bin/env bash
# fresh-home.sh HOME COMMAND...: runs COMMAND with HOME and the XDG folders in HOME, emptied first, so that no
# test reads or writes the real home (the progress store, QSettings) and no run sees what an earlier one left.
# Open to every user, since some tests rerun themselves as "nobody".
set -eu
home=$1
shift
rm -rf "$home"
for sub in "" /.local /.local/share /.config /.cache; do
    mkdir -p "$home$sub"
    chmod 1777 "$home$sub"
done
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache"
exec "$@"
