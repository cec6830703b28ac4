#!/usr/bin/env python3
"""Writes the golden corpus of ampelon-cli and its goldens.

  make-corpus.py [--jobs N] CLI
      Writes the corpus anew: the settings sets, the analyses typed in with
      `ampelon-cli new` (their saved files become corpus files), the files
      written here directly (values `new` refuses to save, malformed files),
      copies of the examples and test fixtures, and the manifest; then the
      goldens, as --regenerate-goldens does.

  make-corpus.py --regenerate-goldens [--jobs N] CLI
      Keeps the corpus and writes every golden anew from CLI: each corpus file
      analysed in a process of its own, each `new` command of the manifest run
      again. Then checks, as the test does, that the outputs of many files
      per process equal them.

Everything is deterministic: fixed values, a random generator with a fixed
seed per settings set, and the program's own answers (the design flow it
derives) read from its output. Python 3 standard library only.
"""

import argparse
import concurrent.futures
import json
import random
import shutil
import sys
from pathlib import Path

# No bytecode next to the sources: the scripts run from the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import goldenlib  # noqa: E402
from goldenlib import CORPUS  # noqa: E402

REPOSITORY = goldenlib.HERE.parent.parent

# ---------------------------------------------------------------------------
# The program's units and limits, as the settings window and the parameter
# table define them. A display value is the base value (in wg or ft wg, cfm or
# GPM, HP) times the unit's factor.

FAN_PRESSURE = [1, 2.54, 249.082, 0.249082, 2.49082]  # in wg, cm wg, Pa, kPa, mBar
PUMP_PRESSURE = [0.4335275, 1, 0.304878, 2.98608, 0.00298608, 0.0298608]  # PSI ft m kPa MPa Bar
FAN_FLOW = [1, 0.0283, 1.699, 0.4719, 28.3168, 0.0004719474]  # cfm m3/min m3/h l/s l/min m3/s
PUMP_FLOW = [1, 0.0038, 0.2271, 0.0631, 3.7853]  # GPM m3/min m3/h l/s l/min

# (A120 min, max), (A121 min, max), (A123 min, max) per pressure unit code.
FAN_HEAD_LIMITS = [
    ((0.01, 999.9), (0, 999.9), (0, 50)),
    ((0.01, 2539.746), (0, 2539.746), (0, 127)),
    ((0.01, 249057.1), (0, 249057.1), (0, 12454.1)),
    ((0.01, 249.0571), (0, 249.0571), (0, 12.4541)),
    ((0.01, 2490.5708), (0, 2490.5708), (0, 124.541)),
]
PUMP_HEAD_LIMITS = [
    ((0.01, 433.48416), (0, 433.48416), (0, 21.676374)),
    ((0.01, 999.9), (0, 999.9), (0, 50)),
    ((0.01, 304.8475), (0, 304.8475), (0, 15.2439)),
    ((0.01, 2985.7815), (0, 2985.7815), (0, 149.304)),
    ((0.5, 10), (0.5, 10), (0, 10)),
    ((0.01, 29.857815), (0, 29.857815), (0, 1.49304)),
]
# The maximum of the curve flows (A149..A159 but A153) per flow unit code.
FAN_FLOW_MAX = [90000000, 2547000, 152910000, 42471000, 2548512000, 42475.266]
PUMP_FLOW_MAX = [90000000, 342000, 20439000, 5679000, 340677000]

# The most characters a typed field takes.
def max_chars(field):
    number = int(field[1:]) - 100
    if number in (4, 8) or 26 <= number <= 43:
        return 9
    if number in (9, 20, 21, 22, 23):
        return 10
    if number in (55, 56, 57):
        return 7
    if 49 <= number <= 59:
        return 13
    return 6


STEP_TWO_ORDER = ["A120", "A121", "A123", "A122", "A105", "A106", "A125", "A107", "A101",
                  "A102", "A103", "A104", "A108", "A109", "A126", "A127", "A136", "A140"]
DUTY_FIELDS = ["A%d" % n for n in range(110, 120)]
COST_FIELDS = ["A%d" % n for n in range(126, 144)]

# The step-2 data of a supply fan and a chilled-water pump in base units:
# heads in in wg (fan) or ft wg (pump), powers in HP, money in the currency.
FAN_BASE = {"head": 3.5, "setpoint": 1.2, "drop": 0.4, "shaft": 42, "motor": 50, "drive": 50,
            "A106": 94.1, "A107": 97, "A101": 16, "A102": 6, "A103": 52, "A104": 0.11,
            "A108": 40, "A109": 14800, "A126": 2500, "A127": 600, "A136": 300, "A140": 900}
PUMP_BASE = {"head": 35, "setpoint": 10, "drop": 5, "shaft": 22, "motor": 25, "drive": 25,
             "A106": 93, "A107": 97, "A101": 12, "A102": 5, "A103": 50, "A104": 0.13,
             "A108": 0, "A109": 6500, "A126": 1800, "A127": 350, "A136": 150, "A140": 400}
# MPa starts at 0.5 MPa (167 ft wg): a pump for that unit has a higher head.
PUMP_BASE_MPA = dict(PUMP_BASE, head=300, setpoint=180, drop=20)


# ---------------------------------------------------------------------------
# Settings sets

class SettingsSet:
    """One set of the program's settings and what its analyses are typed in."""

    def __init__(self, name, ini, level, shared=(), table=False, seed=0, languages=("en",),
                 language_step=10):
        self.name = name
        self.ini = ini  # the keys of [PROGRAM], as texts
        # How many cases: "full", "medium", "units" (what the units change)
        # or "settings" (what reading the settings changes).
        self.level = level
        self.full = level == "full"
        self.shared = shared  # the shared files this set analyses too
        self.table = table
        self.seed = seed
        # The languages besides the default that every language_step-th own
        # file (and the shared files) are analysed in.
        self.languages = languages
        self.language_step = language_step

        def code(key, last, default=0):
            try:
                value = int(ini[key])
            except (KeyError, ValueError):
                value = default
            return value if 0 <= value <= last else 0

        self.fan_pressure = code("FPU", 4)
        self.fan_flow = code("FFU", 5)
        self.pump_pressure = code("PPU", 5)
        self.pump_flow = code("PFU", 4)
        self.kilowatt = code("PWU", 1) == 1
        notation = code("NTU", 2)
        # 0 takes the system's separators: the C locale's "." and ",".
        self.decimal, self.thousand = (",", ".") if notation == 2 else (".", ",")

    def settings_ini(self):
        return "[PROGRAM]\n" + "".join("%s=%s\n" % kv for kv in self.ini.items())

    # Typed texts in the set's notation.
    def text(self, value, decimals=2, field=None, group=False):
        """value with `decimals` decimals in the notation; with a field, fewer
        decimals until the text fits what the field takes."""
        while True:
            plain = "%.*f" % (decimals, value)
            whole, _, fraction = plain.partition(".")
            if group:
                sign = "-" if whole.startswith("-") else ""
                digits = whole.lstrip("-")
                groups = []
                while len(digits) > 3:
                    groups.insert(0, digits[-3:])
                    digits = digits[:-3]
                groups.insert(0, digits)
                whole = sign + self.thousand.join(groups)
            typed = whole + (self.decimal + fraction if fraction else "")
            if field is None or len(typed) <= max_chars(field) or decimals == 0:
                return typed
            decimals -= 1

    def number(self, typed):
        """The value of a text the program shows in this notation."""
        return float(typed.replace(self.thousand, "").replace(self.decimal, "."))

    def pressure_factor(self, app):
        return FAN_PRESSURE[self.fan_pressure] if app == "fan" else PUMP_PRESSURE[self.pump_pressure]

    def flow_factor(self, app):
        return FAN_FLOW[self.fan_flow] if app == "fan" else PUMP_FLOW[self.pump_flow]

    def head_limits(self, app):
        return (FAN_HEAD_LIMITS[self.fan_pressure] if app == "fan"
                else PUMP_HEAD_LIMITS[self.pump_pressure])

    def flow_max(self, app):
        return FAN_FLOW_MAX[self.fan_flow] if app == "fan" else PUMP_FLOW_MAX[self.pump_flow]

    def power(self, horsepower):
        return horsepower * 0.746 if self.kilowatt else horsepower

    def base(self, app):
        if app == "fan":
            return FAN_BASE
        return PUMP_BASE_MPA if self.pump_pressure == 4 else PUMP_BASE


SETS = [
    # US units, dollars, "." decimals: the program's first settings.
    SettingsSet("us-dot", {"FPU": "0", "FFU": "0", "PPU": "0", "PFU": "0", "PWU": "0",
                           "CRU": "0", "NTU": "1"}, "full",
                shared=("examples", "fixtures", "malformed", "malformed-languages"), table=True,
                seed=11, languages=("en", "de", "ru"), language_step=6),
    # SI units, euros, "," decimals and "." grouping.
    SettingsSet("si-comma", {"FPU": "2", "FFU": "2", "PPU": "3", "PFU": "2", "PWU": "1",
                             "CRU": "2", "NTU": "2"}, "medium",
                shared=("examples", "fixtures", "malformed-languages"), table=True, seed=12,
                languages=("en", "de"), language_step=8),
    # cm wg and m3/min (fan), m wg and m3/min (pump), kW, a user-defined
    # currency, the system's notation.
    SettingsSet("metric-system-notation", {"FPU": "1", "FFU": "1", "PPU": "2", "PFU": "1",
                                           "PWU": "1", "CRU": "3", "CCT": "руб.", "NTU": "0"},
                "units", shared=("examples", "fixtures"), table=True, seed=13),
    # kPa and l/s (fan), ft wg and l/s (pump), HP, currency code 1, "," decimals.
    SettingsSet("kpa-ls-comma", {"FPU": "3", "FFU": "3", "PPU": "1", "PFU": "3", "PWU": "0",
                                 "CRU": "1", "NTU": "2"}, "units", seed=14),
    # mBar and l/min (fan), MPa and l/min (pump), kW, a currency symbol
    # outside the files' code page.
    SettingsSet("mbar-lmin-mpa", {"FPU": "4", "FFU": "4", "PPU": "4", "PFU": "4", "PWU": "1",
                                  "CRU": "3", "CCT": "zł", "NTU": "1"}, "units", seed=15),
    # Pa and m3/s (fan), Bar and m3/h (pump), HP, dollars, the system's notation.
    SettingsSet("m3s-bar", {"FPU": "2", "FFU": "5", "PPU": "5", "PFU": "2", "PWU": "0",
                            "CRU": "0", "NTU": "0"}, "units", seed=16),
    # No stored settings at all: every default.
    SettingsSet("no-settings", {}, "settings", shared=("malformed-languages",), seed=17),
    # Codes outside their ranges and a code that is no number.
    SettingsSet("out-of-range-codes", {"FPU": "9", "FFU": "-1", "PPU": "6", "PFU": "x",
                                       "PWU": "2", "CRU": "4", "NTU": "3"}, "settings", seed=18),
]

# The malformed files that are read in other languages and settings too:
# those whose messages differ from one to the other.
MALFORMED_LANGUAGES = [
    "empty.DMC", "does-not-exist.DMC", "missing-pressure.DMC", "missing-flow.DMC",
    "missing-power.DMC", "missing-currency.DMC", "missing-curve.DMC", "missing-system.DMC",
    "parameter-every-fault.DMC", "parameter-line-number-too-high.DMC",
    "parameter-unknown-key.DMC", "parameter-value-above-maximum.DMC",
    "parameter-negative-value.DMC", "legacy-fan.DMC", "legacy-pump-units-1.DMC",
    "application-cooling-tower.DMC",
]


# ---------------------------------------------------------------------------
# `new` commands

class Case:
    """One `new` command: the application, its steps in order, the system."""

    def __init__(self, name, app, steps, system=4, save=True, options=()):
        self.name = name
        self.app = app
        self.steps = steps  # ("set", FIELD, TEXT) or ("check", NAME, 0|1)
        self.system = system
        self.save = name if save is True else save  # the --save argument or None
        self.options = list(options)

    def args(self):
        args = [self.app]
        for kind, name, value in self.steps:
            if kind == "set":
                args += ["--set", "%s=%s" % (name, value)]
            else:
                args += ["--check", "%s=%d" % (name, value)]
        if self.system is not None:
            args += ["--system", str(self.system)]
        if self.save:
            args += ["--save", self.save]
        return args + self.options


def step_two(s, app, **changes):
    """The step-2 steps of the application's base data in the set's units.

    A change gives a field a value (heads in base units under the names head,
    setpoint, drop; powers in HP under shaft, motor, drive; other fields by
    name), or, as a text, the text typed as it is."""
    values = dict(s.base(app))
    values.update(changes)
    pressure = s.pressure_factor(app)
    fields = {
        "A120": ("head", lambda v: s.text(v * pressure, 2, "A120")),
        "A121": ("setpoint", lambda v: s.text(v * pressure, 2, "A121")),
        "A123": ("drop", lambda v: s.text(v * pressure, 2, "A123")),
        "A122": ("shaft", lambda v: s.text(s.power(v), 1, "A122")),
        "A105": ("motor", lambda v: s.text(s.power(v), 1, "A105")),
        "A125": ("drive", lambda v: s.text(s.power(v), 1, "A125")),
    }
    steps = []
    for field in STEP_TWO_ORDER:
        key, convert = fields.get(field, (field, None))
        value = values.get(key)
        if value is None:
            continue
        if isinstance(value, str):
            text = value
        elif convert:
            text = convert(value)
        elif field in ("A101", "A103"):
            text = "%d" % value
        elif field == "A104":
            text = s.text(value, 3, field)
        elif field in ("A102", "A106", "A107"):
            text = s.text(value, 1, field)
        else:
            text = s.text(value, 0, field)
        steps.append(("set", field, text))
    return steps


def sets(**fields):
    return [("set", name, text) for name, text in fields.items()]


def duty(percentages):
    return [("set", f, "%d" % p) for f, p in zip(DUTY_FIELDS, percentages)]


class Probe:
    """The curve values the program derives from an application's base data."""

    def __init__(self, s, fields):
        self.fields = fields
        self.design_flow = s.number(fields["A149"])
        self.design_pressure = s.number(fields["A156"])
        self.peak_pressure = s.number(fields["A155"])


def probe(runner, s, app):
    args = ["new"] + Case("probe", app, step_two(s, app), save=None).args()
    status, out, err, folder = runner.run(args, s.settings_ini(), label="probe-%s-%s" % (s.name, app))
    shutil.rmtree(folder, ignore_errors=True)
    if status != 0:
        raise SystemExit("make-corpus: the base %s data of %s does not reach Energy Savings:\n%s"
                         % (app, s.name, err.decode("utf-8", "replace")))
    return Probe(s, json.loads(out)["fields"])


def curve_cases(s, app, p, full):
    """The fan-curve and efficiency data of the advanced step, near each rule."""
    fd, pd = p.design_flow, p.design_pressure
    flow = lambda x: s.text(x, 2, "A152")
    press = lambda x: s.text(x, 2, "A155")
    base = step_two(s, app)
    unit = 10 ** -2  # one step of the shown pressures and flows
    cases = [
        # A curve of its own: peak pressure at 30 % flow, the end at 180 %.
        Case(app + "-curve-custom", app, base + sets(
            A152=flow(0.3 * fd), A155=press(1.3 * pd), A154=flow(1.8 * fd), A157=press(0.2 * pd))),
        Case(app + "-curve-custom-not-horizontal", app, base + [("check", "HORIZ", 0)] + sets(
            A152=flow(0.3 * fd), A155=press(1.3 * pd), A154=flow(1.8 * fd), A157=press(0.2 * pd))),
        # The curve start point beyond the curve's end, and beyond the design flow.
        Case(app + "-start-beyond-end", app, base + sets(A158=flow(2.5 * fd))),
        Case(app + "-start-beyond-design", app, base + sets(A158=flow(1.2 * fd))),
        # The end before the start, before the design flow, and at the design flow.
        Case(app + "-end-before-start", app, base + sets(A158=flow(0.5 * fd), A159=flow(0.4 * fd))),
        Case(app + "-end-before-design", app, base + sets(A159=flow(0.8 * fd))),
    ]
    if not full:
        return cases
    cases += [
        Case(app + "-end-at-design", app, base + sets(A159=flow(fd))),
        Case(app + "-start-at-end", app, base + sets(A158=s.text(2 * fd, 2, "A158"))),
        # Point 1 at or beyond the design flow on a horizontal curve.
        Case(app + "-peak-flow-at-design-horizontal", app, base + sets(A152=flow(fd))),
        Case(app + "-peak-flow-at-design", app, base + [("check", "HORIZ", 0)] + sets(
            A152=flow(fd), A155=press(1.2 * pd))),
        # Point 1 and point 2 at the same flow with different pressures.
        Case(app + "-points-same-flow", app, base + sets(
            A152=flow(0.5 * fd), A155=press(1.2 * pd), A154=flow(0.5 * fd))),
        # Point 2 at the design flow, with and without the design pressure.
        Case(app + "-end-point-at-design-flow", app, base + sets(A154=flow(fd))),
        Case(app + "-end-point-is-design-point", app, base + sets(A157=press(pd), A154=flow(fd))),
        # Pressures on the wrong side of the design pressure, and just right.
        Case(app + "-peak-beyond-design-pressure-high", app, base + [("check", "HORIZ", 0)] + sets(
            A152=flow(1.2 * fd), A155=press(pd))),
        Case(app + "-end-pressure-at-design", app, base + sets(A157=press(pd))),
        Case(app + "-end-pressure-below-design", app, base + sets(A157=press(pd - unit))),
        Case(app + "-peak-pressure-at-design", app, base + sets(A155=press(pd))),
        Case(app + "-peak-pressure-above-design", app, base + sets(A155=press(pd + unit))),
        Case(app + "-end-point-inside-low-pressure", app, base + sets(
            A154=flow(0.8 * fd), A157=press(0.5 * pd))),
        Case(app + "-end-point-inside-high-pressure", app, base + sets(
            A157=press(1.1 * pd), A154=flow(0.8 * fd))),
        # The efficiencies: additional above the peak, just below half of it,
        # at half of it, at the peak's flow; design above the peak.
        Case(app + "-efficiency-additional-above-peak", app, base + sets(A146="90")),
        Case(app + "-efficiency-additional-below-half", app, base + sets(A146=s.text(42.4, 1))),
        Case(app + "-efficiency-additional-at-half", app, base + sets(A146=s.text(42.5, 1))),
        Case(app + "-efficiency-additional-at-peak-flow", app, base + sets(
            A151=p.fields["A150"])),
        Case(app + "-efficiency-design-above-peak", app, base + sets(A144="90")),
        Case(app + "-efficiency-design-at-peak", app, base + sets(A144="85")),
        Case(app + "-efficiency-peak-changed", app, base + sets(
            A145=s.text(78.5, 1), A150=flow(0.9 * fd))),
        # The design flow typed with its lock: at the peak flow with another
        # efficiency, and away from it with a higher one.
        Case(app + "-flow-locked-at-peak-flow", app, base + sets(A144="80")
             + [("check", "LOCKA149", 1)] + sets(A149=p.fields["A150"])),
        Case(app + "-flow-locked-efficiency-above-peak", app, base + [("check", "LOCKA149", 1)]
             + sets(A145="80", A150=flow(1.2 * fd))),
        # All advanced fields at once.
        Case(app + "-advanced-all-fields", app, base + [("check", "HORIZ", 0)] + sets(
            A144="82", A145="88", A146="70", A150=flow(1.1 * fd), A151=flow(0.6 * fd),
            A152=flow(0.25 * fd), A155=press(1.25 * pd), A154=flow(1.7 * fd),
            A157=press(0.15 * pd), A158=flow(0.1 * fd), A159=flow(1.9 * fd))),
    ]
    return cases


def flow_lock_cases(s, app, p, full):
    fd = p.design_flow
    flow = lambda x: s.text(x, 2, "A149")
    base = step_two(s, app)
    locked = base + [("check", "LOCKA149", 1)]
    cases = [
        Case(app + "-flow-locked-below", app, locked + sets(A149=flow(0.9 * fd))),
        Case(app + "-flow-locked-above", app, locked + sets(A149=flow(1.1 * fd))),
    ]
    if full:
        # The design flow at 100 % efficiency and a little beyond it.
        at_full = fd * 100 / 85
        cases += [
            Case(app + "-flow-locked-full-efficiency", app, base + sets(A145="100")
                 + [("check", "LOCKA149", 1)] + sets(A149=flow(at_full))),
            Case(app + "-flow-locked-beyond-full-efficiency", app, base + sets(A145="100")
                 + [("check", "LOCKA149", 1)] + sets(A149=flow(at_full * 1.0004))),
            # The lock back on the efficiency after a typed flow.
            Case(app + "-flow-locked-then-efficiency", app, locked + sets(A149=flow(0.95 * fd))
                 + [("check", "LOCKA144", 1)] + sets(A144="80")),
            # The lock first: new step-2 data resets the curve data.
            Case(app + "-flow-locked-before-step-two", app, [("check", "LOCKA149", 1)]
                 + sets(A149=flow(0.9 * fd)) + base),
        ]
    return cases


def system_check_cases(s, app):
    """Each consistency check of step 2 just passed and just failed."""
    pressure = s.pressure_factor(app)
    b = s.base(app)
    # One shown step of a head in base units, and of a power in HP.
    head_step = 0.01 / pressure
    power_step = 0.1 / (0.746 if s.kilowatt else 1)
    head, motor = b["head"], b["motor"]
    small_min = s.head_limits(app)[0][0]
    cases = []

    def pair(name, inside, outside):
        cases.append(Case("%s-check-%s-inside" % (app, name), app, step_two(s, app, **inside)))
        cases.append(Case("%s-check-%s-outside" % (app, name), app, step_two(s, app, **outside)))

    # A design head of 0.03 grows when rounded; 0.02 does not (in the shown unit).
    small = {"setpoint": "0", "drop": "0"}
    pair("head-too-small", dict(small, head=s.text(max(0.03, small_min), 2)),
         dict(small, head=s.text(0.02, 2)))
    pair("drop-above-head", {"drop": head}, {"drop": head + head_step})
    pair("setpoint-above-head", {"setpoint": head}, {"setpoint": head + head_step})
    big = motor + 10
    pair("shaft-above-motor", {"shaft": motor, "drive": big}, {"shaft": motor + power_step, "drive": big})
    pair("shaft-above-drive", {"shaft": motor - 5, "motor": motor - 5, "drive": motor - 5},
         {"shaft": motor - 5 + power_step, "motor": motor - 5 + power_step, "drive": motor - 5})
    pair("motor-above-drive", {"motor": motor, "drive": motor}, {"motor": motor + power_step, "drive": motor})
    return cases


def range_cases(s, app, full):
    """Every step-2 field at its limits: just inside and just outside."""
    (head_min, head_max), (_, set_max), (_, drop_max) = s.head_limits(app)
    t = lambda v, d, f: s.text(v, d, f)
    inside_max = {"head": t(head_max, 2, "A120"), "setpoint": t(min(set_max, head_max), 2, "A121"),
                  "drop": t(drop_max, 2, "A123"), "shaft": "5000", "motor": "5000", "drive": "5000",
                  "A101": "24", "A102": "7", "A103": "52", "A104": "1000", "A106": "100",
                  "A107": "100", "A108": "999999", "A109": "100000000", "A126": "1000000",
                  "A127": "1000000", "A136": "1000000", "A140": "1000000"}
    outside_max = {"head": t(head_max + 0.1, 2, "A120"),
                   "setpoint": t(min(set_max, head_max) + 0.1, 2, "A121"),
                   "drop": t(drop_max + 0.1, 2, "A123"), "shaft": "5001", "motor": "5001",
                   "drive": "5001", "A101": "25", "A102": "8", "A103": "53",
                   "A104": t(1000.5, 1, "A104"), "A106": t(100.1, 1, "A106"), "A107": "101",
                   "A108": "1000000", "A109": "100000001", "A126": "1000001", "A127": "1000001",
                   "A136": "1000001", "A140": "1000001"}
    low_head = max(head_min, 0.05)
    inside_min = {"head": t(low_head, 2, "A120"), "setpoint": t(0 if head_min < 0.5 else head_min, 2, "A121"),
                  "drop": "0", "shaft": t(0.2, 1, "A122"), "motor": t(0.2, 1, "A105"),
                  "drive": t(0.2, 1, "A125"), "A101": "1", "A102": "1", "A103": "1", "A104": "0",
                  "A106": "50", "A107": "50", "A108": "0", "A109": "0", "A126": "0", "A127": "0",
                  "A136": "0", "A140": "0"}
    outside_min = {"head": t(head_min / 2, 3, "A120"), "shaft": t(0.1, 1, "A122"),
                   "motor": t(0.1, 1, "A105"), "drive": t(0.1, 1, "A125"), "A101": "0",
                   "A102": "0", "A103": "0", "A106": t(49.9, 1, "A106"), "A107": "49"}
    cases = [
        Case(app + "-range-max-inside", app, step_two(s, app, **inside_max)),
        Case(app + "-range-max-outside", app, step_two(s, app, **outside_max)),
        Case(app + "-range-min-inside", app, step_two(s, app, **inside_min)),
    ]
    if full:
        cases += [
            Case(app + "-range-min-outside", app, step_two(s, app, **outside_min)),
            # Texts longer than the fields take, and a minus sign, which no field takes.
            Case(app + "-typed-too-long", app, step_two(s, app) + sets(
                A109="12345678901", A105=s.text(s.power(s.base(app)["motor"]), 4),
                A104="-" + s.text(0.11, 3))),
            # The other notation's decimal separator, and the grouping typed.
            Case(app + "-typed-other-separator", app, step_two(
                s, app, head=("3,5" if s.decimal == "." else "3.5"),
                A104=("0,11" if s.decimal == "." else "0.11"))),
            Case(app + "-typed-grouped", app, step_two(
                s, app, A109=s.text(14800, 0, group=True), A126=s.text(2500, 0, group=True))),
            # The curve efficiencies and flows at and beyond their limits.
            Case(app + "-range-advanced", app, step_two(s, app) + sets(
                A145="100", A146="101", A144="0", A150=s.text(s.flow_max(app) + 1, 0, "A150"),
                A158=s.text(s.flow_max(app), 0, "A158"))),
        ]
    return cases


def duty_cases(s, app, full):
    base = step_two(s, app)
    cases = [
        Case(app + "-duty-sum-99", app, base + duty([0, 3, 9, 21, 23, 23, 16, 4, 0, 0])),
        Case(app + "-duty-all-zero", app, base + duty([0] * 10)),
    ]
    if full:
        cases += [
            Case(app + "-duty-sum-101", app, base + duty([0, 3, 9, 21, 23, 23, 16, 6, 0, 0])),
            Case(app + "-duty-full-flow", app, base + duty([100] + [0] * 9)),
            Case(app + "-duty-lowest-flow", app, base + duty([0] * 9 + [100])),
            Case(app + "-duty-even", app, base + duty([10] * 10)),
            Case(app + "-duty-field-over-100", app, base + duty([0, 150])),
            Case(app + "-hours-minimum", app, step_two(s, app, A101="1", A102="1", A103="1")),
        ]
    return cases


def cost_cases(s, app, full):
    zero = {f: "0" for f in ("A104", "A108", "A109", "A126", "A127", "A136", "A140")}
    cases = [Case(app + "-zero-costs", app, step_two(s, app, **zero))]
    if full:
        cases += [
            Case(app + "-zero-electricity-cost", app, step_two(s, app, A104="0")),
            # An incentive larger than the drive costs, every cost line filled.
            Case(app + "-incentive-above-drive-cost", app, step_two(s, app, A108="500", A109="3000")
                 + [("set", f, "%d" % (100 * (i + 1))) for i, f in enumerate(COST_FIELDS)]),
        ]
    return cases


def text_cases(s, app):
    customer = {"PREPFOR": "Иванов Иван Иванович", "Titlefor": "Главный инженер",
                "Companyfor": "ООО «Тепло-Сервис»", "AddressFor": "ул. Ленина, 1",
                "AddressFor2": "корпус 2", "ZipFor": "620000 Екатеринбург", "CountryFor": "Россия",
                "Telfor": "+7 343 000-00-00", "Faxfor": "+7 343 000-00-01",
                "EmailFor": "ivanov@example.ru"}
    costs = {"OTHER1_INI_C": "Монтаж", "OTHER2_INI_C": "Кабель", "OTHER1_INI_D": "Crane hire",
             "OTHER2_INI_D": "Wiring", "OTHER1_ANU_C": "Filters", "OTHER2_ANU_C": "Belts",
             "OTHER3_ANU_C": "Insurance", "OTHER1_ANU_D": "Survey",
             "OTHER2_ANU_D": "Cleaning", "OTHER3_ANU_D": "Spare parts"}
    return [
        Case(app + "-names-cyrillic", app, step_two(s, app)
             + sets(QNUM1="Насосная станция №3") + sets(**customer) + sets(**costs)),
        # Characters no file name holds, beyond the code page, a name longer
        # than the field and a customer line longer than a file line.
        Case(app + "-names-outside-code-page", app, step_two(s, app) + sets(
            QNUM1='AHU:1?*"<>|/\\ł 😀 and a name that goes on and on',
            PREPFOR="Łukasz Żółć 😀", Companyfor="x" * 75, EmailFor="€ ü ß ñ")),
    ]


def system_cases(s, app):
    systems = (1, 2, 4, 5) if app == "fan" else (1, 2, 4)
    cases = [Case("%s-system%d" % (app, n), app, step_two(s, app), system=n) for n in systems]
    cases.append(Case(app + "-curve-not-horizontal", app, step_two(s, app) + [("check", "HORIZ", 0)]))
    return cases


def command_cases(s):
    """How the command itself is used: saving, languages, the table, usage errors."""
    base = step_two(s, "fan")
    return [
        Case("fan-save-with-extension", "fan", base, save="fan-save-with-extension.txt"),
        Case("fan-not-saved", "fan", base, save=None),
        Case("fan-save-into-missing-folder", "fan", base, save="no-such-folder/fan"),
        Case("fan-incomplete", "fan", sets(A122="42"), save="fan-incomplete"),
        Case("fan-no-system", "fan", base, system=None),
        Case("fan-language-en", "fan", base, options=["--language", "en"]),
        Case("pump-language-de", "pump", step_two(s, "pump"), options=["--language", "de"]),
        Case("fan-language-ru", "fan", base, options=["--language", "ru"]),
        # Not saved: the table's file column would be as wide as the private
        # folder's path.
        Case("pump-table", "pump", step_two(s, "pump"), save=None, options=["--table"]),
        Case("pump-system5-refused", "pump", step_two(s, "pump"), system=5),
        Case("fan-disabled-field", "fan", base + sets(A153="100")),
        Case("fan-unknown-field", "fan", base + sets(A199="1")),
    ]


def random_cases(s, count):
    """Analyses over a spread of values, from a generator seeded per set."""
    rng = random.Random(s.seed)
    cases = []
    for i in range(count):
        app = rng.choice(("fan", "pump"))
        (head_min, head_max), _, (_, drop_max) = s.head_limits(app)
        pressure = s.pressure_factor(app)
        base = s.base(app)
        head = base["head"] * rng.uniform(0.3, 3)
        head = min(max(head, (head_min + 0.1) / pressure), head_max / pressure)
        motor = rng.choice((1.5, 5, 7.5, 15, 30, 60, 100, 250, 600))
        drive = motor * rng.choice((1, 1, 1.25))
        shaft = motor * rng.uniform(0.5, 1.0)
        if rng.random() < 0.12:
            shaft = motor * 1.05  # a failing check now and then
        values = {
            "head": head, "setpoint": head * rng.uniform(0, 0.6),
            "drop": min(head * rng.uniform(0, 0.3), drop_max / pressure),
            "shaft": shaft, "motor": motor, "drive": drive,
            "A106": round(rng.uniform(80, 97), 1), "A107": round(rng.uniform(94, 99), 1),
            "A101": rng.randint(1, 24), "A102": rng.randint(1, 7), "A103": rng.randint(1, 52),
            "A104": round(rng.uniform(0, 0.5), 3), "A108": rng.choice((0, 0, 25, 60)),
            "A109": rng.randint(0, 200) * 250, "A126": rng.randint(0, 40) * 100,
            "A127": rng.randint(0, 10) * 100, "A136": rng.randint(0, 20) * 50,
            "A140": rng.randint(0, 20) * 50,
        }
        steps = step_two(s, app, **values)
        weights = [rng.random() ** 2 for _ in range(10)]
        total = sum(weights)
        percent = [int(round(100 * w / total)) for w in weights]
        if rng.random() < 0.7:
            percent[rng.randrange(10)] += 100 - sum(percent)  # a full 100 %
        percent = [max(0, min(100, x)) for x in percent]
        steps += duty(percent)
        if rng.random() < 0.4:
            steps.append(("check", "HORIZ", 0))
        if rng.random() < 0.3:
            steps += sets(A145=s.text(rng.uniform(70, 92), 1), A146=s.text(rng.uniform(45, 70), 1))
        if rng.random() < 0.25:
            steps.append(("check", "LOCKA149", 1))
        systems = (1, 2, 4, 5) if app == "fan" else (1, 2, 4)
        cases.append(Case("%s-random-%02d" % (app, i + 1), app, steps, system=rng.choice(systems)))
    return cases


def pick(cases, *names):
    """The cases of the given names (without the application prefix)."""
    chosen = [c for c in cases if c.name.split("-", 1)[1] in names]
    assert len(chosen) == len(names), (names, [c.name for c in cases])
    return chosen


def cases_for(s, probes):
    fan, pump = probes["fan"], probes["pump"]
    cases = []
    if s.level in ("full", "medium"):
        full = s.level == "full"
        cases += system_cases(s, "fan") + system_cases(s, "pump")
        cases += flow_lock_cases(s, "fan", fan, True) + flow_lock_cases(s, "pump", pump, False)
        cases += range_cases(s, "fan", True) + range_cases(s, "pump", False)
        cases += duty_cases(s, "fan", full) + duty_cases(s, "pump", False)
        cases += cost_cases(s, "fan", True) + cost_cases(s, "pump", False)
        cases += curve_cases(s, "fan", fan, full) + curve_cases(s, "pump", pump, False)
        cases += system_check_cases(s, "fan")
        pump_checks = system_check_cases(s, "pump")
        cases += pump_checks if full else [c for c in pump_checks if "head" in c.name]
        cases += text_cases(s, "fan")
        commands = command_cases(s)
        cases += commands if full else pick(commands, "save-with-extension", "language-en",
                                             "language-de", "table")
        cases += random_cases(s, 10 if full else 8)
    elif s.level == "units":
        cases += pick(system_cases(s, "fan"), "system4", "system2", "system5", "curve-not-horizontal")
        cases += pick(system_cases(s, "pump"), "system4", "system1")
        cases += flow_lock_cases(s, "fan", fan, False)[:1] + flow_lock_cases(s, "pump", pump, False)[1:]
        cases += pick(range_cases(s, "fan", False), "range-max-inside", "range-max-outside")
        cases += pick(range_cases(s, "pump", False), "range-max-inside", "range-max-outside")
        cases += pick(system_check_cases(s, "fan"), "check-head-too-small-inside",
                      "check-head-too-small-outside")
        cases += pick(system_check_cases(s, "pump"), "check-setpoint-above-head-inside",
                      "check-setpoint-above-head-outside")
        cases += pick(curve_cases(s, "fan", fan, False), "curve-custom", "start-beyond-end",
                      "end-before-design")
        cases += pick(duty_cases(s, "fan", False), "duty-sum-99")
        cases += cost_cases(s, "pump", False)
        cases += pick(text_cases(s, "fan"), "names-outside-code-page")
        cases += random_cases(s, 5)
    else:
        cases += pick(system_cases(s, "fan"), "system4", "system5")
        cases += pick(system_cases(s, "pump"), "system4", "system2")
        cases += pick(range_cases(s, "fan", False), "range-max-outside")
        cases += pick(system_check_cases(s, "fan"), "check-head-too-small-outside")
        cases += pick(text_cases(s, "fan"), "names-outside-code-page")
        cases += random_cases(s, 3)
    names = [c.name for c in cases]
    assert len(names) == len(set(names)), "case names repeat in " + s.name
    return cases


# ---------------------------------------------------------------------------
# Files written directly

def lines_of(data):
    return data.decode("cp1251").split("\r\n")


def bytes_of(lines):
    return "\r\n".join(lines).encode("cp1251", "replace")


def set_parameter(lines, number, value):
    """The parameter line of `number` with the value text `value`."""
    key = "=A1-%02d=" % number
    for i, line in enumerate(lines):
        if line.startswith("P") and line[4:11] == key:
            lines[i] = line[:11] + (value + ";").ljust(15) + line[26:]
            return lines
    raise KeyError(number)


def parameter(lines, number):
    key = "=A1-%02d=" % number
    for line in lines:
        if line.startswith("P") and line[4:11] == key:
            return line[11:26].split(";")[0]
    raise KeyError(number)


def set_section(lines, header, value):
    """The value line of a settings section; None removes the value line."""
    i = lines.index(header)
    if value is None:
        del lines[i + 2]
    else:
        lines[i + 2] = value
    return lines


def without_section(lines, header):
    """The file without a settings section: its header, blank and value lines."""
    i = lines.index(header)
    del lines[i:i + 4]
    return lines


def rename_header(lines, header, new):
    lines[lines.index(header)] = new
    return lines


def patched(base, *changes):
    lines = lines_of(base)
    for change in changes:
        lines = change(lines)
    return bytes_of(lines)


def P(number, value):
    return lambda lines: set_parameter(lines, number, value)


def section(header, value):
    return lambda lines: set_section(lines, header, value)


def fmt(value, decimals=2):
    return "%.*f" % (decimals, value)


def patched_files(s, corpus_set):
    """Values `new` does not save: failing checks, values beyond the file's
    limits and inconsistent settings, written into copies of saved files."""
    fan = (corpus_set / "fan-system4.DMC").read_bytes()
    pump = (corpus_set / "pump-system4.DMC").read_bytes()
    fan_lines = lines_of(fan)
    head = float(parameter(fan_lines, 20))
    motor = float(parameter(fan_lines, 5))
    design = float(parameter(fan_lines, 49))
    (_, head_max), _, _ = s.head_limits("fan")
    pump_lines = lines_of(pump)
    pump_head = float(parameter(pump_lines, 20))
    pump_design = float(parameter(pump_lines, 49))
    files = {
        "file-fan-head-at-file-limit": patched(fan, P(20, fmt(head_max + 1))),
        "file-fan-head-over-file-limit": patched(fan, P(20, fmt(head_max + 1.01))),
        "file-fan-shaft-above-motor": patched(fan, P(22, fmt(motor + 5, 1))),
        "file-fan-drop-above-head": patched(fan, P(23, fmt(head + 0.01))),
        "file-fan-curve-start-beyond-end": patched(fan, P(58, fmt(3 * design))),
        "file-fan-curve-end-before-design": patched(fan, P(59, fmt(0.5 * design))),
        "file-pump-setpoint-above-head": patched(pump, P(21, fmt(pump_head + 0.01))),
        "file-pump-duty-sum-zero": patched(pump, *[P(n, "0") for n in range(10, 20)]),
    }
    if s.level == "settings":
        return {k: v for k, v in files.items()
                if k in ("file-fan-head-at-file-limit", "file-fan-head-over-file-limit",
                         "file-pump-setpoint-above-head")}
    if s.level == "units":
        return files
    more = {
            "file-fan-motor-efficiency-101": patched(fan, P(6, "101.0")),
            "file-fan-motor-efficiency-101.5": patched(fan, P(6, "101.5")),
            "file-fan-motor-power-below-minimum": patched(fan, P(5, "0.19")),
            "file-fan-hours-zero": patched(fan, P(1, "0")),
            "file-fan-weeks-zero": patched(fan, P(3, "0")),
            "file-fan-negative-cost": patched(fan, P(26, "-5")),
            "file-fan-head-too-small": patched(fan, P(20, "0.02"), P(21, "0.00"), P(23, "0.00")),
            "file-fan-setpoint-above-head": patched(fan, P(21, fmt(head + 0.01))),
            "file-fan-shaft-above-drive": patched(fan, P(22, fmt(motor, 1)), P(25, fmt(motor - 0.1, 1))),
            "file-fan-motor-above-drive": patched(fan, P(25, fmt(motor - 0.1, 1))),
            "file-fan-duty-sum-130": patched(fan, P(10, "30")),
            "file-fan-duty-over-100": patched(fan, P(11, "100.9")),
            "file-fan-zero-costs": patched(fan, *[P(n, "0") for n in [4, 8, 9] + list(range(26, 44))]),
            "file-fan-curve-start-beyond-design": patched(fan, P(58, fmt(1.5 * design))),
            "file-fan-peak-flow-beyond-design-horizontal": patched(fan, P(52, fmt(1.2 * design))),
            "file-fan-curve-points-invalid": patched(fan, P(52, fmt(0.4 * design)), P(55, fmt(0.9 * head))),
            "file-fan-efficiency-additional-above-peak": patched(fan, P(46, "95.0")),
            "file-fan-efficiency-design-above-peak": patched(fan, P(44, "95.0")),
            "file-fan-efficiency-zero": patched(fan, P(44, "0.0"), P(45, "0.0")),
            "file-fan-flow-at-float-limit": patched(fan, P(59, fmt(s.flow_max("fan") + 1))),
            "file-fan-flow-over-limit": patched(fan, P(59, fmt(s.flow_max("fan") * 1.01))),
            "file-fan-system3": patched(fan, section("[SYSTEM]", "3")),
            "file-fan-system-without-value": patched(fan, section("[SYSTEM]", None)),
            "file-fan-flowlock-1": patched(fan, section("[FLOWLOCK]", "1")),
            "file-fan-flowlock-0": patched(fan, section("[FLOWLOCK]", "0")),
            "file-fan-non-horizontal": patched(fan, section("[CURVE]", "NON-HORIZONTAL")),
            "file-fan-other-pressure-unit": patched(fan, section("[PRESSURE]", str((s.fan_pressure + 2) % 5))),
            "file-fan-other-flow-unit": patched(fan, section("[FLOW]", str((s.fan_flow + 3) % 6))),
            "file-fan-other-power-unit": patched(fan, section("[POWER]", "0" if s.kilowatt else "1")),
            "file-fan-currency-1-custom": patched(fan, section("[CURRENCY]", "1"),
                                                  section("[CURRENCY-C1]", "CHF1234")),
            "file-fan-currency-3-empty-symbol": patched(fan, section("[CURRENCY]", "3"),
                                                        section("[CURRENCY-C1]", None)),
            "file-fan-legacy-units": patched(fan, lambda l: rename_header(l, "[PRESSURE]", "[UNITS]"),
                                             P(4, "11.000")),
            "file-pump-head-too-small": patched(pump, P(20, "0.02"), P(21, "0.00"), P(23, "0.00")),
            "file-pump-shaft-above-motor": patched(pump, P(22, "40.0")),
            "file-pump-curve-end-before-design": patched(pump, P(59, fmt(0.5 * pump_design))),
            "file-pump-system5": patched(pump, section("[SYSTEM]", "5")),
            "file-pump-as-fan": patched(pump, section("[APPLICATION]", "FAN")),
            "file-fan-as-pump": patched(fan, section("[APPLICATION]", "PUMP")),
    }
    if s.level == "medium":
        # What the units and the notation change.
        more = {k: v for k, v in more.items() if k in (
            "file-fan-motor-efficiency-101.5", "file-fan-hours-zero", "file-fan-duty-sum-130",
            "file-fan-zero-costs", "file-fan-flow-at-float-limit", "file-fan-flow-over-limit",
            "file-fan-other-pressure-unit", "file-fan-other-flow-unit",
            "file-fan-other-power-unit", "file-fan-currency-1-custom", "file-fan-legacy-units",
            "file-pump-head-too-small")}
    files.update(more)
    return files


def malformed_files(fan, pump):
    """Files the reader has to cope with, built from two saved analyses."""
    files = {}
    fan_lines = lines_of(fan)

    def cut_after(header, extra=0):
        lines = lines_of(fan)
        return bytes_of(lines[:lines.index(header) + extra]) + b"\r\n"

    files["empty"] = b""
    files["only-file-info"] = bytes_of(fan_lines[:5]) + b"\r\n"
    files["truncated-in-settings"] = cut_after("[CURVE]", 3)
    data_start = fan_lines.index("[DATA HEAS]")
    files["truncated-in-data"] = bytes_of(fan_lines[:data_start + 32]) + b"\r\nP031=A1-3"
    files["truncated-after-data"] = bytes_of(fan_lines[:data_start + 61])
    for header in ("[APPLICATION]", "[CURVE]", "[PRESSURE]", "[FLOW]", "[POWER]", "[CURRENCY]",
                   "[CURRENCY-C1]", "[FLOWLOCK]", "[SYSTEM]", "[PROJECT NAME]"):
        files["missing-" + header.strip("[]").lower().replace(" ", "-")] = patched(
            fan, lambda l, h=header: without_section(l, h))
    files["missing-data-heas"] = bytes_of(fan_lines[:data_start]) + b"\r\n"

    # Parameter lines the reader rejects, one fault per file.
    bad_lines = {
        "letters": "P020=A1-20=abc;           in.wg  Design Head",
        "two-points": "P020=A1-20=1.2.3;         in.wg  Design Head",
        "two-minus-signs": "P020=A1-20=--5;           in.wg  Design Head",
        "lone-minus": "P020=A1-20=-;             in.wg  Design Head",
        "empty-value": "P020=A1-20=;              in.wg  Design Head",
        "exponent": "P020=A1-20=1e1;           in.wg  Design Head",
        "value-too-long": "P020=A1-20=3.5000000000000000001;  in.wg  Design Head",
        "line-number-zero": "P000=A1-20=3.50;          in.wg  Design Head",
        "line-number-letters": "P0x0=A1-20=3.50;          in.wg  Design Head",
        "line-number-too-high": "P999=A1-20=3.50;          in.wg  Design Head",
        "unknown-key": "P020=A1-99=3.50;          in.wg  Design Head",
        "value-above-maximum": "P020=A1-20=5000.00;       in.wg  Design Head",
        "negative-value": "P020=A1-20=-3.50;         in.wg  Design Head",
        "colon-separator": "P020:A1-20=6.25;          in.wg  Design Head",
        "key-of-another-line": "P020=A1-21=2.50;          in.wg  Static Setpoint Head",
    }
    head_line = next(i for i, l in enumerate(fan_lines) if l.startswith("P020="))
    for name, line in bad_lines.items():
        lines = list(fan_lines)
        lines[head_line] = line
        files["parameter-" + name] = bytes_of(lines)
    # All of them in one file: one question after the other.
    lines = list(fan_lines)
    lines[head_line:head_line + 1] = list(bad_lines.values())
    files["parameter-every-fault"] = bytes_of(lines)
    shuffled = list(fan_lines)
    block = shuffled[data_start + 2:data_start + 61]
    random.Random(5).shuffle(block)
    shuffled[data_start + 2:data_start + 61] = block
    files["parameters-shuffled"] = bytes_of(shuffled)

    # Settings values the reader does not take.
    files["pressure-not-a-number"] = patched(fan, section("[PRESSURE]", "x"))
    files["pressure-code-5-on-fan"] = patched(fan, section("[PRESSURE]", "5"))
    files["flow-code-5-on-pump"] = patched(pump, section("[FLOW]", "5"))
    files["power-code-2"] = patched(fan, section("[POWER]", "2"))
    files["currency-code-1"] = patched(fan, section("[CURRENCY]", "1"), section("[CURRENCY-C1]", "DOLLARS"))
    files["currency-code-4"] = patched(fan, section("[CURRENCY]", "4"))
    files["flowlock-2"] = patched(fan, section("[FLOWLOCK]", "2"))
    files["system-7"] = patched(fan, section("[SYSTEM]", "7"))
    files["system-with-text"] = patched(fan, section("[SYSTEM]", "2 cycling"))
    files["curve-lowercase"] = patched(fan, section("[CURVE]", "horizontal"))

    def pressure_first(lines):
        i = lines.index("[PRESSURE]")
        block = lines[i:i + 4]
        del lines[i:i + 4]
        j = lines.index("[APPLICATION]")
        lines[j:j] = block
        return lines

    files["pressure-before-application"] = patched(fan, pressure_first)
    files["application-cooling-tower"] = patched(fan, section("[APPLICATION]", "COOLING TOWER"))
    files["application-unknown"] = patched(fan, section("[APPLICATION]", "BLOWER"))
    files["application-lowercase"] = patched(fan, section("[APPLICATION]", "fan"))

    # Legacy files: one [UNITS] section instead of the units and currency, the
    # electricity cost in hundredths.
    def legacy(lines):
        for header in ("[FLOW]", "[POWER]", "[CURRENCY]", "[CURRENCY-C1]"):
            lines = without_section(lines, header)
        return rename_header(lines, "[PRESSURE]", "[UNITS]")

    files["legacy-fan"] = patched(fan, legacy, P(4, "11.000"))
    files["legacy-fan-keeps-sections"] = patched(fan, lambda l: rename_header(l, "[PRESSURE]", "[UNITS]"))
    files["legacy-pump-units-0"] = patched(pump, legacy, section("[UNITS]", "0"), P(4, "13.000"))
    files["legacy-pump-units-1"] = patched(pump, legacy, section("[UNITS]", "1"), P(4, "13.000"))
    files["legacy-without-flowlock"] = patched(fan, legacy, lambda l: without_section(l, "[FLOWLOCK]"))

    # Line ends, blanks and encodings.
    files["line-ends-lf"] = fan.replace(b"\r\n", b"\n")
    files["line-ends-cr"] = fan.replace(b"\r\n", b"\r")
    files["line-ends-mixed"] = b"".join(
        line + (b"\n" if i % 2 else b"\r\n") for i, line in enumerate(fan.split(b"\r\n")[:-1]))
    files["headers-with-spaces"] = bytes_of([("  " + l + "  ") if l.startswith("[") else l
                                             for l in fan_lines])
    files["headers-with-tabs"] = bytes_of([("\t" + l) if l.startswith("[") else l
                                           for l in fan_lines])
    files["headers-lowercase"] = bytes_of([l.lower() if l.startswith("[") else l for l in fan_lines])
    # Cyrillic texts in UTF-8, which the reader takes for Windows-1251.
    utf8 = set_section(lines_of(pump), "[PROJECT NAME]", "Насосная станция №3")
    utf8[utf8.index("[CUSTOMER INFO]") + 1] = "Иванов Иван Иванович"
    files["text-in-utf8"] = "\r\n".join(utf8).encode("utf-8")
    files["byte-order-mark"] = b"\xef\xbb\xbf" + fan
    files["nul-bytes"] = fan.replace(b"[SYSTEM]\r\n", b"[SYSTEM]\r\n\x00\x00\r\n", 1)
    files["binary-garbage"] = bytes(random.Random(7).randrange(256) for _ in range(3000))
    files["very-long-line"] = fan.replace(b"[PROJECT NAME]\r\n\r\n",
                                          b"[PROJECT NAME]\r\n\r\n" + b"A" * 100000 + b"\r\n", 1)

    def duplicated(lines):
        i = lines.index("[SYSTEM]")
        lines[i:i] = ["[SYSTEM]", "", "1", ""]
        j = lines.index("[INFO]")
        lines[j:j] = ["[DATA HEAS]", "", "P020=A1-20=6.00;          in.wg  Design Head", ""]
        return lines

    files["sections-twice"] = patched(fan, duplicated)

    def long_texts(lines):
        i = lines.index("[CUSTOMER INFO]")
        j = lines.index("[COST INFO]")
        lines[i + 1:j] = ["Customer line %02d " % n + "x" * 70 for n in range(16)]
        k = lines.index("[COST INFO]")
        m = lines.index("[DATA HEAS]")
        lines[k + 1:m] = ["Cost %02d " % n + "y" * 20 for n in range(12)] + [""]
        return lines

    files["long-customer-and-cost-lines"] = patched(pump, long_texts)
    return files


def copy_shared(shared):
    examples = shared / "examples"
    fixtures = shared / "fixtures"
    examples.mkdir(parents=True)
    fixtures.mkdir(parents=True)
    for source in sorted((REPOSITORY / "resources" / "examples").glob("*.DMC")):
        shutil.copyfile(source, examples / source.name)
    for source in sorted((REPOSITORY / "tests" / "data" / "files").glob("*.DMC")):
        shutil.copyfile(source, fixtures / source.name)


# ---------------------------------------------------------------------------
# Building

def build_corpus(cli, jobs, scratch):
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    CORPUS.mkdir()
    runner = goldenlib.Runner(cli, Path(scratch) / "build")
    manifest = {"sets": []}
    new_runs = []
    for s in SETS:
        folder = CORPUS / s.name
        folder.mkdir()
        (folder / "settings.ini").write_text(s.settings_ini(), encoding="utf-8")
        probes = {app: probe(runner, s, app) for app in ("fan", "pump")}
        cases = cases_for(s, probes)
        entry = {"name": s.name, "new": [{"name": c.name, "args": c.args()} for c in cases],
                 "analyze": {}, "table": s.table}
        manifest["sets"].append(entry)
        new_runs += [(s, c) for c in cases]

    # The `new` commands: each saved file becomes a corpus file.
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(
            lambda sc: (sc, goldenlib.new_outputs(runner, sc[0].name, {"name": sc[1].name,
                                                                        "args": sc[1].args()})),
            new_runs))
    for (s, c), outputs in results:
        for path, data in outputs.items():
            marker = "/new/%s.saved." % c.name
            if marker in path:
                saved_name = path.split(marker, 1)[1]
                if "__" not in saved_name:  # not saved into a folder of its own
                    (CORPUS / s.name / saved_name).write_bytes(data)

    shared = CORPUS / "shared"
    copy_shared(shared)
    us = CORPUS / "us-dot"
    malformed = shared / "malformed"
    malformed.mkdir()
    for name, data in malformed_files((us / "fan-system4.DMC").read_bytes(),
                                      (us / "pump-system4.DMC").read_bytes()).items():
        (malformed / (name + ".DMC")).write_bytes(data)
    # The same analysis under other extensions.
    (malformed / "extension-hea.HEA").write_bytes((us / "fan-system4.DMC").read_bytes())
    (malformed / "extension-lowercase.dmc").write_bytes((us / "pump-system4.DMC").read_bytes())

    for s, entry in zip(SETS, manifest["sets"]):
        folder = CORPUS / s.name
        for name, data in patched_files(s, folder).items():
            (folder / (name + ".DMC")).write_bytes(data)
        own = sorted(p.relative_to(CORPUS).as_posix() for p in folder.iterdir()
                     if p.name != "settings.ini")
        shared_paths = []
        for kind in ("examples", "fixtures"):
            if kind in s.shared:
                shared_paths += sorted("shared/%s/%s" % (kind, p.name)
                                       for p in (shared / kind).iterdir())
        if "malformed" in s.shared:
            shared_paths += sorted(["shared/malformed/%s" % p.name for p in malformed.iterdir()]
                                   + ["shared/malformed/does-not-exist.DMC"])
        elif "malformed-languages" in s.shared:
            shared_paths += ["shared/malformed/" + name for name in MALFORMED_LANGUAGES]
        entry["analyze"]["default"] = own + shared_paths
        # Other languages: a share of the own files; in the first set also the
        # examples, the fixtures and the malformed files with messages.
        subset = own[::s.language_step]
        if s is SETS[0]:
            subset += [p for p in shared_paths if not p.startswith("shared/malformed/")
                       or p.split("/")[-1] in MALFORMED_LANGUAGES]
        for lang in s.languages:
            entry["analyze"][lang] = subset

    with open(goldenlib.MANIFEST, "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)
        f.write("\n")


def regenerate_goldens(cli, jobs, scratch):
    timer = goldenlib.Timer()
    outputs, notes = goldenlib.run_everything(cli, Path(scratch) / "goldens", jobs,
                                              single_file_analyses=True)
    goldenlib.write_goldens(outputs)
    print("%d goldens written in %.1f s" % (len(outputs), timer.seconds()))
    # The test analyses many files per process: it must see the same.
    timer = goldenlib.Timer()
    outputs, notes = goldenlib.run_everything(cli, Path(scratch) / "check", jobs,
                                              single_file_analyses=False)
    differing, report = goldenlib.compare(outputs)
    print("checked as the test does in %.1f s" % timer.seconds())
    for note in notes:
        print("note: " + note)
    if differing or notes:
        print(report)
        print("make-corpus: the outputs of a second run differ from the goldens just written")
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", help="the ampelon-cli to record with")
    parser.add_argument("--regenerate-goldens", action="store_true",
                        help="keep the corpus, write only the goldens anew")
    parser.add_argument("--jobs", type=int, default=goldenlib.default_jobs())
    args = parser.parse_args()
    with goldenlib.scratch_folder() as scratch:
        if not args.regenerate_goldens:
            build_corpus(args.cli, args.jobs, scratch)
            print("corpus: %d files" % len(goldenlib.corpus_files()))
        return regenerate_goldens(args.cli, args.jobs, scratch)


if __name__ == "__main__":
    sys.exit(main())
