#!/usr/bin/env python3
"""test-sources-check.py [--without-precompiled-header] BUILD_DIR [JOBS]: every source of the tests and
benchmarks compiled alone, for its syntax only, with the flags its target has in BUILD_DIR (a build with the tests
and benchmarks in unity batches, as ./test.sh makes; its compile_commands.json).

A unity batch hands a source what the sources before it in the batch include; here a source that lacks one of
the project's headers, or a header the precompiled header (the standard library, Qt, GoogleTest) does not hold,
fails, as it would in a build with -DCMAKE_UNITY_BUILD=OFF, in a few minutes of one core: no code is made and
nothing is linked. --without-precompiled-header checks for -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON too (a
standard or Qt header not included), at about five times the time."""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys


def alone(command, source, precompiled):
    """The compile command of a batch, for one of its sources alone: no object file, and without the precompiled
    header unless `precompiled` (Clang's -Xclang -include-pch, GCC's -include)."""
    words = shlex.split(command)
    kept = []
    i = 0
    while i < len(words):
        word = words[i]
        if word == "-Xclang" and i + 3 < len(words) and words[i + 1] in ("-include-pch", "-include"):
            if precompiled:
                kept += words[i:i + 4]
            i += 4
            continue
        if word == "-include":
            if precompiled:
                kept += words[i:i + 2]
            i += 2
            continue
        if word in ("-o", "-c", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if word in ("-MD", "-MMD") or (word == "-Winvalid-pch" and not precompiled):
            i += 1
            continue
        kept.append(word)
        i += 1
    return kept + ["-fsyntax-only", source]


def main():
    arguments = sys.argv[1:]
    precompiled = "--without-precompiled-header" not in arguments
    arguments = [a for a in arguments if a != "--without-precompiled-header"]
    build = os.path.abspath(arguments[0])
    jobs = int(arguments[1]) if len(arguments) > 1 else os.cpu_count()
    source_dir = None
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_HOME_DIRECTORY:INTERNAL="):
                source_dir = line.split("=", 1)[1].strip()
    roots = tuple(os.path.join(source_dir, folder) + os.sep for folder in ("tests", "bench"))
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    checks = {}
    for entry in entries:
        path = entry["file"]
        sources = [path]
        if "/Unity/unity_" in path:
            with open(path, encoding="utf-8") as batch:
                sources = re.findall(r'^#include "([^"]+)"', batch.read(), re.M)
        for source in sources:
            if source.startswith(roots) and source.endswith(".cpp"):
                checks.setdefault(source, alone(entry["command"], source, precompiled))
    if not checks:
        print(f"No test or benchmark source in {build}/compile_commands.json: build the tests there first.")
        return 1

    def run(source):
        done = subprocess.run(checks[source], cwd=build, capture_output=True, text=True)
        return source, done.returncode, done.stdout + done.stderr

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, status, output in pool.map(run, sorted(checks)):
            if status != 0:
                failed += 1
                print(f"{os.path.relpath(source, source_dir)} does not compile alone:\n{output}")
    print(f"{len(checks) - failed} of {len(checks)} test and benchmark sources compile alone.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
