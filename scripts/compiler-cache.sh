# Sourced by test.sh, run.sh and the picture script: the compiler cache's settings, so that every clone and
# worktree of the project shares one cache (~/.cache/quarveltonix-ccache).
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/quarveltonix-ccache}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# The compiler's own list of included files instead of a second run of the preprocessor to look a file up:
# on a miss (a new clone, an edited header) that run cost a sixth of each compile.
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}
# Paths relative to the checkout.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# A precompiled header holds its checkout's paths: its checksum without them (cmake/pch_compile.sh) is hashed
# in its place.
export CCACHE_PCH_EXTSUM=${CCACHE_PCH_EXTSUM:-1}
