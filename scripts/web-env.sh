# Sourced by the web scripts: where the web libraries live and how Debian's
# emscripten is run quickly and with Debian's node modules.
export TS_WEB_DEPS="${TS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/twinsight-web}"
# The machine's node may not be Debian's: emcc needs Debian's acorn.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# The system python starts emcc about twice as fast as a wrapper would.
export EMSDK_PYTHON="${EMSDK_PYTHON:-/usr/bin/python3}"
