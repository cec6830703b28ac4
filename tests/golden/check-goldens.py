#!/usr/bin/env python3
"""Runs ampelon-cli over the golden corpus and compares every output, whole and
byte for byte, with its golden: the JSON of `analyze` for each corpus file in
each language the manifest names, the `analyze --table` output of each set,
and for each `new` command its JSON, exit status, stderr and saved files.

  check-goldens.py --cli path/to/ampelon-cli [--actual-dir DIR] [--jobs N]

Exit status 0 when everything matches, 1 when an output differs (the first
differences are printed, the differing outputs written to --actual-dir), 2
when the check cannot run. Many files are analysed per process and the output
split per file; the goldens come from one process per file.
"""

import argparse
import sys
from pathlib import Path

# No bytecode next to the sources: the scripts run from the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import goldenlib  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, help="the ampelon-cli to check")
    parser.add_argument("--actual-dir", help="where the differing outputs are written")
    parser.add_argument("--jobs", type=int, default=goldenlib.default_jobs())
    args = parser.parse_args()

    if not Path(args.cli).is_file():
        print("check-goldens: no program at %s" % args.cli, file=sys.stderr)
        return 2
    if not goldenlib.MANIFEST.is_file():
        print("check-goldens: no corpus manifest at %s" % goldenlib.MANIFEST, file=sys.stderr)
        return 2

    timer = goldenlib.Timer()
    with goldenlib.scratch_folder() as scratch:
        outputs, notes = goldenlib.run_everything(args.cli, scratch, args.jobs,
                                                  single_file_analyses=False)
    differing, report = goldenlib.compare(outputs, args.actual_dir)
    for note in notes:
        print("note: " + note)
    print("%d outputs compared with %d goldens in %.1f s (%d parallel processes)"
          % (len(outputs), len(goldenlib.golden_files()), timer.seconds(), args.jobs))
    # A note is a fault of its own: an exit status that does not fit the
    # analyses, or a process for many files whose output does not split.
    if differing or notes:
        print("%d outputs differ from their goldens%s\n" % (
            len(differing), " (differing outputs in %s)" % args.actual_dir if args.actual_dir
            else ""))
        print(report)
        print("If the change is intended, write the goldens anew and review their diff:\n"
              "  tests/golden/make-corpus.py --regenerate-goldens path/to/ampelon-cli")
        return 1
    print("every output equals its golden")
    return 0


if __name__ == "__main__":
    sys.exit(main())
