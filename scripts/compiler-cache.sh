# Sourced by the build scripts: compiled objects are kept by ccache (when it is installed) and
# reused by later builds on this machine, from any checkout folder. RUNNER_CCACHE=0 turns it off.
#
# CCACHE_BASEDIR makes ccache hash paths relative to the checkout, and scripts/build.sh maps the
# checkout's path out of the debug information (RUNNER_CCACHE_CXXFLAGS; ccache then leaves the
# working folder out of the hash too), so a fresh clone elsewhere finds the objects of an earlier
# one. (The Debian package's build maps its folder out already, through dpkg-buildflags.) The
# build folder itself is left out of the hash too (CCACHE_NOHASHDIR), so that two build folders
# as deep in their checkouts with the same flags share their objects: the package's build
# (build/deb in its copy of the sources) gets the check build's. What then differs in an object
# is only the build folder named in its debug information. CMake takes
# CMAKE_CXX_COMPILER_LAUNCHER from the environment when it first configures a build.
# Needs $root (the checkout) set.
RUNNER_CCACHE_CXXFLAGS=""
if [ "${RUNNER_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  # Nor does the locale count: debhelper sets LC_ALL for the package's build, and all it could
  # change is the language of a warning, which stops these builds anyway.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}locale"
  # The cache's folder named outright: debhelper gives the package's build a HOME of its own,
  # where ccache would otherwise look for (and start) another, empty cache.
  CCACHE_DIR="$(ccache -k cache_dir)"
  export CCACHE_DIR
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  # The checkout's path mapped out of the debug information, unless the flags do so already
  # (dpkg-buildflags' -ffile-prefix-map): one option more would part the objects from the
  # package build's.
  case " ${CXXFLAGS:-} " in
    *" -ffile-prefix-map=$root="*) ;;
    *) RUNNER_CCACHE_CXXFLAGS="-fdebug-prefix-map=$root=." ;;
  esac
fi
# How many compiler processes one build runs at a time; scripts/test.sh shares the cores among
# the builds it runs side by side this way.
RUNNER_JOBS="${RUNNER_JOBS:-$(nproc)}"
