#!/usr/bin/env bash
# Installs what is missing, builds (the `default` preset), and starts the game
# in a window; arguments go to the game (build/twinsight --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j"${TS_JOBS:-$(nproc)}" --target twinsight
exec build/twinsight "$@"
