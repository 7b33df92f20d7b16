#!/usr/bin/env bash
# Whatever stands at game.lock, one copy of the game holds the data folder and a second is turned away in one line with
# status 2. A link, a FIFO or a socket there gives way to a lock file of the game's own, and the log says so; a folder
# there is refused in one line, and what is in it stays. A lock file deleted under a running game still turns the next
# copy away, and so does a folder where flock fails. Where no lock at all can be had, the game says so in one line.
set -uo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
fail() { echo "$*"; exit 1; }
printf 'until scene BeforeGameSetting\n' >look.play

# Makes flock fail as on some network folders; with FAIL_RECORD_LOCKS set, record locks (fcntl) fail too.
cat >failing_locks.c <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>

int flock(int fd, int operation) {
  (void)fd, (void)operation;
  errno = ENOLCK;
  return -1;
}

static int forward(const char* name, int fd, int command, void* argument) {
  const int record_lock = command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
  if (record_lock && getenv("FAIL_RECORD_LOCKS")) {
    errno = ENOLCK;
    return -1;
  }
  int (*real)(int, int, ...) = (int (*)(int, int, ...))dlsym(RTLD_NEXT, name);
  return real(fd, command, argument);
}

#define FORWARD(name)                            \
  int name(int fd, int command, ...) {           \
    va_list arguments;                           \
    va_start(arguments, command);                \
    void* argument = va_arg(arguments, void*);   \
    va_end(arguments);                           \
    return forward(#name, fd, command, argument); \
  }
FORWARD(fcntl)
FORWARD(fcntl64)
EOF
"${CC:-cc}" -shared -fPIC -o failing_locks.so failing_locks.c -ldl || fail "the lock shim does not build"
# A game built with the address sanitizer wants its runtime first among the preloaded libraries.
failing_locks=(env LD_PRELOAD="$work/failing_locks.so" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")

# The first copy, which stays at the start screen once it has written its save.
start_first() {
  local data=$1
  shift
  printf 'until scene BeforeGameSetting\nscreenshot %s\nwait 100000\n' "$data.settled.png" >"$data.play"
  "$@" "$game" --headless --save-dir "$data" --script "$data.play" >"$data.first.out" 2>&1 &
  first=$!
  for _ in $(seq 1 300); do
    [ -e "$data.settled.png" ] && return
    kill -0 "$first" 2>/dev/null || fail "$data: the first copy ended early: $(tail -3 "$data.first.out")"
    sleep 0.1
  done
  fail "$data: the first copy never reached the start screen"
}

# Exactly the line LINE on standard error, nothing on standard output, status 2.
turned_away() {
  local what=$1 line=$2
  shift 2
  "$@" "$game" --headless --save-dir "$data" --script look.play >"$work/second.out" 2>"$work/second.err"
  local status=$?
  [ "$status" -eq 2 ] || fail "$what: the second copy ended with status $status, not 2"
  [ "$(wc -l <"$work/second.err")" -eq 1 ] && grep -qxF "$line" "$work/second.err" ||
    fail "$what: the second copy said: $(cat "$work/second.err")"
  [ ! -s "$work/second.out" ] || fail "$what: the second copy printed: $(cat "$work/second.out")"
}

# A second copy beside the first, on DATA, which the first holds.
second_is_turned_away() {
  local what=$1
  shift
  local log_before
  log_before=$(stat -c %i "$data/game.log")
  turned_away "$what" "quietorium: the game is already running with the data folder $data" "$@"
  [ "$(stat -c %i "$data/game.log")" = "$log_before" ] || fail "$what: the second copy wrote the log"
  kill -0 "$first" 2>/dev/null || fail "$what: the first copy did not play on"
  kill -9 "$first"
  wait "$first" 2>/dev/null
  first=""
  echo "$what: the second copy was turned away"
}

mkdir -p "$work/elsewhere"
for kind in link FIFO socket; do
  data=$work/$kind
  mkdir -p "$data"
  case $kind in
    link)
      printf "the player's own notes" >"$work/elsewhere/notes"
      ln -s "$work/elsewhere/notes" "$data/game.lock"
      ;;
    FIFO) mkfifo "$data/game.lock" ;;
    socket) python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$data/game.lock" ;;
  esac
  start_first "$data"
  [ -f "$data/game.lock" ] && [ ! -L "$data/game.lock" ] || fail "$kind: no lock file stands in its place"
  grep -q "game.lock was a $kind; a lock file stands in its place" "$data/game.log" || fail "$kind: the log does not say so"
  second_is_turned_away "a $kind at the name"
done
[ "$(cat "$work/elsewhere/notes")" = "the player's own notes" ] || fail "the file that the link led to changed"

data=$work/folder
mkdir -p "$data/game.lock"
printf "kept" >"$data/game.lock/inside"
turned_away "a folder at the name" \
  "quietorium: the data folder $data cannot be locked: game.lock in it is a folder (choose another folder with --save-dir)"
[ "$(cat "$data/game.lock/inside")" = kept ] && [ "$(ls -A "$data")" = game.lock ] ||
  fail "a folder at the name: the data folder changed: $(ls -A "$data")"
echo "a folder at the name: refused in one line"

data=$work/deleted
start_first "$data"
rm "$data/game.lock"
second_is_turned_away "a lock file deleted under the first copy"

data=$work/network
start_first "$data" "${failing_locks[@]}"
second_is_turned_away "a folder where flock fails" "${failing_locks[@]}"

data=$work/lockless
turned_away "a folder where no lock can be had" \
  "quietorium: the data folder $data cannot be locked: No locks available (choose another folder with --save-dir)" \
  "${failing_locks[@]}" FAIL_RECORD_LOCKS=1
echo "a folder where no lock can be had: refused in one line"
