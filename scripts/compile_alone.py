#!/usr/bin/env python3
"""Compiles each unit of the unity-built libraries on its own, syntax only, with the flags and
precompiled headers of its unity group: a unit that compiles only beside the others of its group
(a name declared in another .cpp, an include another unit brings) fails here.

Usage: compile_alone.py BUILD_DIR [JOBS]; BUILD_DIR configured with
CMAKE_EXPORT_COMPILE_COMMANDS=ON and built (the precompiled headers must exist)."""

import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

UNITY_FILE = re.compile(r"/Unity/unity_[^/]*\.cxx$")
INCLUDED_UNIT = re.compile(r'^#include "(.+\.cpp)"$', re.MULTILINE)
# Outputs of the real compile: the object and its dependency file stay the build's own.
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
DROPPED = {"-c", "-MD", "-MMD"}


def unit_commands(build_dir):
    """(unit, working folder, arguments) of every unit included by a unity file."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    # The tests compile several to a unit too, but each keeps its names apart and none is built
    # alone anywhere: only the libraries are checked.
    tests_dir = os.path.join(os.path.abspath(build_dir), "tests") + os.sep
    for entry in entries:
        if not UNITY_FILE.search(entry["file"]) or os.path.abspath(entry["file"]).startswith(tests_dir):
            continue
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        flags = []
        skip = False
        for arg in args:
            if skip:
                skip = False
            elif arg in DROPPED_WITH_VALUE:
                skip = True
            elif arg not in DROPPED and arg != entry["file"]:
                flags.append(arg)
        with open(entry["file"], encoding="utf-8") as f:
            units = INCLUDED_UNIT.findall(f.read())
        for unit in units:
            yield unit, entry["directory"], flags + ["-fsyntax-only", unit]


def compile_unit(job):
    unit, directory, args = job
    done = subprocess.run(args, cwd=directory, capture_output=True, text=True)
    return unit, done.returncode, done.stderr


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    jobs = list(unit_commands(sys.argv[1]))
    if not jobs:
        sys.exit("compile_alone: no unity unit in " + sys.argv[1] + "/compile_commands.json")
    workers = int(sys.argv[2]) if len(sys.argv) == 3 else os.cpu_count()
    failed = []
    with ThreadPoolExecutor(max_workers=workers) as pool:
        for unit, code, errors in pool.map(compile_unit, jobs):
            if code != 0:
                failed.append(unit)
                print(f"--- {unit} does not compile on its own:\n{errors}", file=sys.stderr, flush=True)
    print(f"compile_alone: {len(jobs) - len(failed)} of {len(jobs)} units compile on their own")
    for unit in failed:
        print("  fails: " + unit)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
