#!/bin/sh
# pch_compile.sh SOURCE_DIR BINARY_DIR COMPILER [ARGUMENTS...]: the compiler launcher of the precompiled header
# hosts. The header itself is compiled without the compiler cache: Clang records the absolute paths of its
# checkout in it, and a header taken from another checkout's entry would name that checkout's files. Beside it
# goes HEADER.pch.sum, which the compiler cache hashes instead of the header (CCACHE_PCH_EXTSUM, set by test.sh
# and run.sh): a checksum of what the header was made of (the compiler, its arguments with the checkout's paths
# taken out, and the content of every file it read), so the files compiled with it hit the cache entries of
# every other checkout, and any change to what went in changes the sum.
source_dir=$1
binary_dir=$2
shift 2
output=
depfile=
previous=
for argument in "$@"; do
    [ "$previous" = "-o" ] && output=$argument
    [ "$previous" = "-MF" ] && depfile=$argument
    previous=$argument
done
case "$output" in
*.pch) ;;
*) exec "$@" ;;
esac
shift # the compiler cache
"$@" || exit $?
{
    printf '%s\n' "$@" | QV_SOURCE=$source_dir QV_BINARY=$binary_dir perl -pe \
        's/\Q$ENV{QV_BINARY}\E/<build>/g; s/\Q$ENV{QV_SOURCE}\E/<source>/g'
    "$1" --version
    for file in $(sed -e '1s/^[^:]*://' -e 's/\\$//' "$depfile"); do
        sha256sum <"$file"
    done
} | sha256sum | cut -d ' ' -f 1 >"$output.sum"
