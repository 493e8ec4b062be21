# Sourced by the web scripts: where the web libraries live, and the
# environment Debian's emscripten runs in, read from the `web-env` preset of
# CMakePresets.json so that the scripts and `cmake --preset web` agree.
export TS_WEB_DEPS="${TS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/twinsight-web}"
eval "$(python3 - "$(dirname "${BASH_SOURCE[0]}")/../CMakePresets.json" <<'PY'
import json, shlex, sys
presets = json.load(open(sys.argv[1]))["configurePresets"]
for name, value in next(p for p in presets if p["name"] == "web-env")["environment"].items():
    print(f"export {name}={shlex.quote(value)}")
PY
)"
