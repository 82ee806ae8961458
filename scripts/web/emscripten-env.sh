# Sourced by the browser build's scripts: how Debian's emscripten is run.
# Its tools find their node modules (acorn and friends) here.
export NODE_PATH=/usr/share/nodejs
export EMCC_SKIP_SANITY_CHECK=1
# emcc, em++, emar and em-config are each a Python program started through python3 on the PATH,
# which on a machine with pyenv or a virtual environment is a shim that takes longer to start
# than the tool takes to run (0.30 s against 0.17 s for `emcc -v`). Debian's emscripten is made
# for Debian's Python: the libraries' configure steps, which run a few hundred checks one after
# another with several tool starts each, take half the time with it.
export EMSDK_PYTHON="${EMSDK_PYTHON:-/usr/bin/python3}"
