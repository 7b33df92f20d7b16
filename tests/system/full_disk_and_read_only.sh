#!/bin/bash
# A full disk and a read-only data folder: the game says so in its log, plays on, and leaves the old files as they were.
set -u
game="$1"
plays="$(realpath "$(dirname "$0")/../playthroughs")"
game="$(realpath "$game")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
cd "$work"

"$game" --headless --save-dir "$data" --script "$plays/campaign.play" >/dev/null 2>&1 || { echo "the campaign failed"; exit 1; }
sums() { (cd "$data" && find . -type f ! -name game.log -print0 | sort -z | xargs -0 md5sum); }
sums >"$work/before"
grep -q . "$work/before" || { echo "the campaign left no files"; exit 1; }

# Plays on from the old files, quits and relaunches in the second chapter; the save cannot be written all the while.
check() {
  local what="$1"
  shift
  # Through a pipe, so that the log on standard error is not held to the limit of the full disk.
  "$@" "$game" --headless --verbose --save-dir "$data" --script "$plays/campaign.2.relaunch" 2>&1 | cat >"$work/out"
  if [ "${PIPESTATUS[0]}" -ne 0 ]; then
    echo "$what: play did not go on"
    tail -20 "$work/out"
    exit 1
  fi
  grep -q "Error: .*Cannot write .*GameSaveData.data" "$work/out" || {
    echo "$what: the log does not say so"
    grep -i "error" "$work/out" | head
    exit 1
  }
  sums | diff "$work/before" - || { echo "$what: the old files were changed"; exit 1; }
  ! ls "$data" | grep -q '\.tmp$' || { echo "$what: a half-written file was left behind"; exit 1; }
  echo "$what: logged, played on, old files intact"
}

# Every file larger than half a kilobyte is refused, as on a full disk.
full_disk() { bash -c 'trap "" XFSZ; ulimit -f 1; exec "$@"' full_disk "$@"; }
check "full disk" full_disk

# Permissions do not bind root, so root gets a read-only view of the folder in a mount namespace of its own, or plays
# as nobody where no such namespace can be had.
read_only() {
  if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    unshare -m bash -c 'mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" "$0" && exec "$@"' "$data" "$@"
    return
  fi
  local as=()
  [ "$(id -u)" -eq 0 ] && as=(setpriv --reuid=65534 --regid=65534 --clear-groups) && chmod a+rx "$work"
  chmod -R a-w "$data"
  "${as[@]}" "$@"
  local status=$?
  chmod -R u+w "$data"
  return $status
}
check "read-only folder" read_only
