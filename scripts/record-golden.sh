#!/usr/bin/env bash
# Re-records the golden runs (tests/golden/NAME.expected.json) after an
# intended change of behaviour, then checks them once more. Review the diff of
# tests/golden/ before committing it. See docs/golden.md.
#   scripts/record-golden.sh            all runs
#   scripts/record-golden.sh won_level  the runs whose name matches
set -euo pipefail
cd "$(dirname "$0")/.."
only="${1:-}"
cmake --preset default >/dev/null
cmake --build --preset default -j6 --target twinsight golden_test
TS_GOLDEN_RECORD=1 ctest --preset default -R "GoldenRun.*${only}" --output-on-failure
ctest --preset default -R "GoldenRun.*${only}" --output-on-failure
git status --short tests/golden/
