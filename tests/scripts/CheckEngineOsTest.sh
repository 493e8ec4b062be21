#!/bin/sh
# Each line below, alone in an engine source file, must fail the check; the
# clean lines must pass it.
check=$1
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
status=0
expect() {  # expect CODE FILE LINE
  rm -rf "$tmp/engine"; mkdir -p "$tmp/engine/sub"
  printf '%s\n' "$3" > "$tmp/engine/sub/$2"
  sh "$check" "$tmp/engine" >/dev/null 2>&1
  got=$?
  if [ "$got" != "$1" ]; then echo "expected $1, got $got for '$3' in $2"; status=1; fi
}
expect 1 A.cpp '#include <unistd.h>'
expect 1 A.h '#include <sys/wait.h>'
expect 1 A.cpp '  #  include <sys/socket.h>'
expect 1 A.cpp '#include <ifaddrs.h>'
expect 1 A.cpp '#include <spawn.h>'
expect 1 A.cpp '#include <fcntl.h>'
expect 1 A.cpp '#include <net/if.h>'
expect 1 A.cpp '  char* p = SDL_GetPrefPath("a", "b");'
expect 1 A.h 'inline void f() { SDL_OpenURL("https://x.y/"); }'
expect 0 A.cpp '#include <filesystem>'
expect 0 A.cpp '#include <SDL.h>'
expect 0 A.cpp '#include "engine/os/OsServices.h"'
exit $status
