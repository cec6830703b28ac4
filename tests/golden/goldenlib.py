"""Runs ampelon-cli over the golden corpus, writes the goldens and compares
outputs with them. Shared by make-corpus.py and check-goldens.py; Python 3
standard library only.

Layout (all paths below tests/golden/):
  corpus/manifest.json          the settings sets, the `new` commands and the
                                files each set analyses
  corpus/<set>/settings.ini     the [PROGRAM] section of the set's settings
  corpus/<set>/*.DMC            analyses of the set (made by `new` or written)
  corpus/shared/...             examples, fixtures and malformed files that
                                several sets analyse
  goldens/<set>/new/<name>.json         stdout of a `new` command
  goldens/<set>/new/<name>.txt          its exit status, saved files, stderr
  goldens/<set>/new/<name>.saved.<file> each file it saved (DATE normalised)
  goldens/<set>/analyze-<lang>/<path>.json  `analyze` of one corpus file
  goldens/<set>/analyze-table.txt       `analyze --table` over the set's files

Every run starts from private settings: a fresh XDG_CONFIG_HOME holding
VELMORA/KRV/SETUP.ini ([PRG] MC=0, the first start is done) and
VELMORA/AMPEL/SETUP.ini (the set's settings.ini), LC_ALL=C.UTF-8, TZ=UTC and
the offscreen platform.
"""

import concurrent.futures
import difflib
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
CORPUS = HERE / "corpus"
GOLDENS = HERE / "goldens"
MANIFEST = CORPUS / "manifest.json"

# The languages an analysis is read in: "default" passes no --language (the
# program's own, Russian); the others pass --language.
LANGUAGES = ("default", "en", "de", "ru")

# What stands for the private working folder of a `new` command in its outputs.
WORK_PLACEHOLDER = b"$WORK"
NORMALISED_DATE = b"DATE       : 01 Jan 2025"
DATE_LINE = re.compile(rb"^DATE       : [^\r\n]*", re.MULTILINE)

RUN_TIMEOUT = 300  # seconds for one ampelon-cli process


def normalise_date(data):
    """The saved file with the date of its DATE line replaced by a fixed one."""
    return DATE_LINE.sub(NORMALISED_DATE, data, count=1)


def load_manifest():
    with open(MANIFEST, encoding="utf-8") as f:
        return json.load(f)


def default_jobs():
    value = os.environ.get("AMPELON_GOLDEN_JOBS")
    if value:
        return max(1, int(value))
    return max(1, os.cpu_count() or 1)


class Runner:
    """Starts ampelon-cli processes, each with settings of its own."""

    def __init__(self, cli, scratch):
        self.cli = str(Path(cli).resolve())
        self.scratch = Path(scratch)
        self._counter = 0
        self._lock = threading.Lock()
        env = {
            k: v
            for k, v in os.environ.items()
            if not (k.startswith("LC_") or k.startswith("LANG") or k.startswith("QT_")
                    or k.startswith("XDG_"))
        }
        env.update({"LC_ALL": "C.UTF-8", "TZ": "UTC", "QT_QPA_PLATFORM": "offscreen"})
        self.env = env

    def _private_folder(self, label):
        with self._lock:
            self._counter += 1
            number = self._counter
        folder = self.scratch / ("%05d-%s" % (number, re.sub(r"[^A-Za-z0-9.-]", "_", label)))
        folder.mkdir(parents=True)
        return folder.resolve()

    def run(self, args, settings_text, cwd=None, label="run"):
        """Runs ampelon-cli ARGS; returns (status, stdout, stderr, private folder).

        The private folder holds the settings and, unless cwd is given, is the
        working folder ("<folder>/work")."""
        folder = self._private_folder(label)
        config = folder / "config"
        (config / "VELMORA" / "KRV").mkdir(parents=True)
        (config / "VELMORA" / "AMPEL").mkdir(parents=True)
        (config / "VELMORA" / "KRV" / "SETUP.ini").write_bytes(b"[PRG]\nMC=0\n")
        (config / "VELMORA" / "AMPEL" / "SETUP.ini").write_bytes(settings_text.encode("utf-8"))
        runtime = folder / "runtime"
        runtime.mkdir(mode=0o700)
        work = folder / "work"
        work.mkdir()
        env = dict(self.env)
        env["XDG_CONFIG_HOME"] = str(config)
        env["XDG_RUNTIME_DIR"] = str(runtime)
        try:
            proc = subprocess.run([self.cli] + list(args), cwd=str(cwd or work), env=env,
                                  stdin=subprocess.DEVNULL, capture_output=True,
                                  timeout=RUN_TIMEOUT)
            status, out, err = proc.returncode, proc.stdout, proc.stderr
        except subprocess.TimeoutExpired as e:
            status, out, err = "timeout", e.stdout or b"", (e.stderr or b"") + b"\n(timed out)\n"
        return status, out, err, folder


def settings_text(set_name):
    return (CORPUS / set_name / "settings.ini").read_text(encoding="utf-8")


# ---------------------------------------------------------------------------
# `new`

def new_outputs(runner, set_name, entry):
    """Runs one `new` command of the manifest; returns {golden path: bytes}."""
    status, out, err, folder = runner.run(["new"] + entry["args"], settings_text(set_name),
                                          label=set_name + "-" + entry["name"])
    work = folder / "work"
    prefix = str(work).encode("utf-8")
    out = out.replace(prefix, WORK_PLACEHOLDER)
    err = err.replace(prefix, WORK_PLACEHOLDER)
    saved = sorted(p for p in work.rglob("*") if p.is_file())
    names = [p.relative_to(work).as_posix() for p in saved]
    base = Path(set_name) / "new" / entry["name"]
    summary = ("exit status: %s\nsaved files: %s\nstderr:\n" % (status, " ".join(names) or "-"))
    outputs = {
        str(base) + ".json": out,
        str(base) + ".txt": summary.encode("utf-8") + err,
    }
    for path, name in zip(saved, names):
        outputs[str(base) + ".saved." + name.replace("/", "__")] = normalise_date(path.read_bytes())
    shutil.rmtree(folder, ignore_errors=True)
    return outputs


# ---------------------------------------------------------------------------
# `analyze`

def analyze_golden_path(set_name, language, corpus_path):
    return "%s/analyze-%s/%s.json" % (set_name, language, corpus_path)


def language_args(language):
    return [] if language == "default" else ["--language", language]


def split_array(text, count):
    """The objects of an indented JSON array as ampelon-cli prints one object
    alone: each element's lines moved 4 columns left. None when the text is
    not such an array of `count` objects."""
    if count == 1:
        return [text]
    lines = text.split(b"\n")
    if len(lines) < 3 or lines[0] != b"[" or lines[-1] != b"" or lines[-2] != b"]":
        return None
    objects, current = [], None
    for line in lines[1:-2]:
        if current is None:
            if line != b"    {":
                return None
            current = [b"{"]
        elif line in (b"    }", b"    },"):
            current.append(b"}")
            objects.append(b"\n".join(current) + b"\n")
            current = None
        elif line.startswith(b"        "):
            current.append(line[4:])
        else:
            return None
    if current is not None or len(objects) != count:
        return None
    return objects


def analyze_single(runner, set_name, language, corpus_root, corpus_path):
    status, out, err, folder = runner.run(
        ["analyze"] + language_args(language) + [corpus_path], settings_text(set_name),
        cwd=corpus_root, label="%s-%s-single" % (set_name, language))
    shutil.rmtree(folder, ignore_errors=True)
    return status, out, err


def analyze_batch(runner, set_name, language, corpus_root, paths):
    """`analyze` of many files in one process, split into one output per file.

    Returns ({golden path: bytes}, notes). When the process does not end with
    0 or 1 or its output does not split, each file is analysed on its own, so
    that the outputs still name the files that differ."""
    notes = []
    status, out, err, folder = runner.run(
        ["analyze"] + language_args(language) + list(paths), settings_text(set_name),
        cwd=corpus_root, label="%s-%s-batch" % (set_name, language))
    shutil.rmtree(folder, ignore_errors=True)
    objects = split_array(out, len(paths)) if status in (0, 1) else None
    if objects is None:
        notes.append("%s, analyze-%s: one process for %d files ended with status %s and did not "
                     "give one object per file; each file analysed alone.\nstderr (end):\n%s"
                     % (set_name, language, len(paths), status, tail(err)))
        outputs = {}
        for path in paths:
            _, single_out, _ = analyze_single(runner, set_name, language, corpus_root, path)
            outputs[analyze_golden_path(set_name, language, path)] = single_out
        return outputs, notes
    # The exit status: 0 exactly when every analysis reached the Energy Savings step.
    all_ok = True
    for obj in objects:
        try:
            all_ok = all_ok and json.loads(obj.decode("utf-8")).get("ok") is True
        except (ValueError, UnicodeDecodeError, AttributeError):
            all_ok = False
    if status != (0 if all_ok else 1):
        notes.append("%s, analyze-%s: exit status %s, but %s analysis reached the Energy Savings "
                     "step" % (set_name, language, status, "every" if all_ok else "not every"))
    return {analyze_golden_path(set_name, language, p): o for p, o in zip(paths, objects)}, notes


def table_output(runner, set_name, corpus_root, paths):
    status, out, err, folder = runner.run(["analyze", "--table"] + list(paths),
                                          settings_text(set_name), cwd=corpus_root,
                                          label=set_name + "-table")
    shutil.rmtree(folder, ignore_errors=True)
    return {"%s/analyze-table.txt" % set_name: ("exit status: %s\n" % status).encode() + out}


def tail(data, lines=15):
    text = data.decode("utf-8", "replace").splitlines()
    return "\n".join(text[-lines:])


# ---------------------------------------------------------------------------
# Running the whole manifest

def copy_corpus(scratch):
    """A copy of the corpus to analyse from, so that nothing a run does can
    touch the committed files; paths given to `analyze` are relative to it."""
    root = Path(scratch) / "corpus"
    shutil.copytree(CORPUS, root)
    return root.resolve()


def run_everything(cli, scratch, jobs, single_file_analyses):
    """All outputs of the manifest: {golden path: bytes}, notes.

    single_file_analyses: analyse every file in a process of its own (as the
    goldens are written) rather than many files per process (as they are
    checked)."""
    manifest = load_manifest()
    runner = Runner(cli, Path(scratch) / "runs")
    corpus_root = copy_corpus(scratch)
    outputs, notes = {}, []
    tasks = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for s in manifest["sets"]:
            name = s["name"]
            for lang in LANGUAGES:
                paths = s["analyze"].get(lang, [])
                if not paths:
                    continue
                if single_file_analyses:
                    for p in paths:
                        tasks.append(pool.submit(_single_task, runner, name, lang, corpus_root, p))
                else:
                    # A few processes per set and language keep both cores busy.
                    for chunk in chunks(paths, 40):
                        tasks.append(pool.submit(analyze_batch, runner, name, lang, corpus_root,
                                                 chunk))
            if s.get("table"):
                tasks.append(pool.submit(lambda *a: (table_output(*a), []), runner, name,
                                         corpus_root, s["analyze"]["default"]))
            for entry in s["new"]:
                tasks.append(pool.submit(lambda *a: (new_outputs(*a), []), runner, name, entry))
        for task in tasks:
            produced, task_notes = task.result()
            outputs.update(produced)
            notes.extend(task_notes)
    return outputs, notes


def _single_task(runner, set_name, language, corpus_root, path):
    _, out, _ = analyze_single(runner, set_name, language, corpus_root, path)
    return {analyze_golden_path(set_name, language, path): out}, []


def chunks(items, size):
    count = max(1, -(-len(items) // size))
    step = -(-len(items) // count)
    return [items[i:i + step] for i in range(0, len(items), step)]


def corpus_files():
    """Every analysis file of the corpus, as a path relative to it."""
    return sorted(p.relative_to(CORPUS).as_posix() for p in CORPUS.rglob("*")
                  if p.is_file() and p.name not in ("manifest.json", "settings.ini"))


def write_goldens(outputs):
    if GOLDENS.exists():
        shutil.rmtree(GOLDENS)
    for path, data in sorted(outputs.items()):
        target = GOLDENS / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)


def golden_files():
    if not GOLDENS.exists():
        return set()
    return {p.relative_to(GOLDENS).as_posix() for p in GOLDENS.rglob("*") if p.is_file()}


# ---------------------------------------------------------------------------
# Comparing

def decode_for_diff(path, data):
    if path.endswith((".DMC", ".HEA", ".dmc")):
        return data.decode("cp1251", "replace")
    return data.decode("utf-8", "replace")


def first_differences(path, expected, actual, max_lines=40):
    """A unified diff of the first differing lines, at most max_lines long."""
    old = decode_for_diff(path, expected).splitlines(keepends=True)
    new = decode_for_diff(path, actual).splitlines(keepends=True)
    diff = list(difflib.unified_diff(old, new, "golden/" + path, "actual/" + path, n=2))
    if not diff:
        # Same lines, different bytes: line ends or an undecodable byte.
        return ("--- golden/%s\n+++ actual/%s\n(same text lines, different bytes: %d bytes "
                "expected, %d actual; first difference at byte %d)\n"
                % (path, path, len(expected), len(actual), first_byte_difference(expected, actual)))
    shown = [repr_line(line) for line in diff[:max_lines]]
    if len(diff) > max_lines:
        shown.append("... (%d more diff lines)\n" % (len(diff) - max_lines))
    return "".join(shown)


def repr_line(line):
    # Carriage returns and other control characters shown, so that a diff of
    # line ends is readable.
    body = line[:-1] if line.endswith("\n") else line
    body = body.replace("\r", "\\r").replace("\t", "\\t")
    return body + "\n"


def first_byte_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def compare(outputs, actual_dir=None, shown_files=15):
    """Compares the outputs with the goldens; returns (differences, report)."""
    expected_paths = golden_files()
    report = []
    differing = []
    for path in sorted(outputs):
        golden = GOLDENS / path
        if path not in expected_paths:
            differing.append((path, "no golden file for this output (run make-corpus.py "
                                    "--regenerate-goldens after adding to the corpus)\n"))
            continue
        expected = golden.read_bytes()
        if expected != outputs[path]:
            differing.append((path, first_differences(path, expected, outputs[path])))
    for path in sorted(expected_paths - set(outputs)):
        differing.append((path, "golden file that no run produced: the run is missing (a saved "
                                "file that was not saved, or a golden the manifest no longer "
                                "names)\n"))
    unanalysed = set(corpus_files()) - {p for s in load_manifest()["sets"]
                                        for lang in s["analyze"].values() for p in lang}
    for path in sorted(unanalysed):
        differing.append(("corpus/" + path, "corpus file that no set analyses\n"))

    if actual_dir:
        actual_dir = Path(actual_dir)
        if actual_dir.exists():
            shutil.rmtree(actual_dir)
        for path, _ in differing:
            if path in outputs:
                target = actual_dir / path
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_bytes(outputs[path])

    for path, text in differing[:shown_files]:
        report.append("=== %s\n%s" % (path, text))
    if len(differing) > shown_files:
        report.append("... and %d more differing outputs:\n%s\n" % (
            len(differing) - shown_files,
            "\n".join("  " + p for p, _ in differing[shown_files:])))
    return differing, "\n".join(report)


class Timer:
    def __init__(self):
        self.start = time.monotonic()

    def seconds(self):
        return time.monotonic() - self.start


def scratch_folder():
    return tempfile.TemporaryDirectory(prefix="ampelon-golden-")
