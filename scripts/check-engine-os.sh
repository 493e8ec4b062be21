#!/bin/sh
# Fails when the engine calls the operating system itself: OS headers and
# SDL's folder and link calls belong to the platform's OsServices
# (engine/os/OsServices.h, implemented under platform/).
# Usage: scripts/check-engine-os.sh [ENGINE_DIR]
dir=${1:-$(dirname "$0")/../engine}
[ -d "$dir" ] || { echo "check-engine-os: no folder $dir" >&2; exit 2; }
found=$(grep -rnE \
  -e '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd\.h|ifaddrs\.h|spawn\.h|fcntl\.h|sys/[^>]*|net/[^>]*|netinet/[^>]*|arpa/[^>]*)>' \
  -e '\bSDL_(GetPrefPath|OpenURL)\b' \
  --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inl' "$dir")
if [ -n "$found" ]; then
  echo "engine/ must not call the OS; move these behind OsServices:" >&2
  echo "$found" >&2
  exit 1
fi
exit 0
