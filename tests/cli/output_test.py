"""tessaly-calc as a process, for what a script sees: standard output lost
to a full disk, a closed descriptor or a reader that went away, the formats
read back by Python's own csv and json modules, sweeps and batch runs."""
import csv
import decimal
import io
import json
import os
import random
import resource
import select
import subprocess
import sys
import unicodedata
import unittest
from decimal import Decimal
from fractions import Fraction

CALC = os.environ.get("TESSALY_CALC", "tessaly-calc")

RESONANCE = ["resonance", "--inductance", "10", "--capacitance", "100"]


def run(arguments, stdin=None):
    """The streams as text, line ends as written (RFC 4180 ends a record with CR LF)."""
    result = subprocess.run([CALC] + arguments, input=stdin and stdin.encode(), capture_output=True, timeout=60)
    result.stdout = result.stdout.decode()
    result.stderr = result.stderr.decode()
    return result


class LostOutput(unittest.TestCase):
    """Whatever was to be written and could not be is an error, never success."""

    COMMANDS = [RESONANCE, ["--help"], ["--version"], ["resonance", "--help"],
                ["toroid", "--inductance", "110", "--al", "1.1"],
                ["toroid", "--inductance", "110", "--sweep", "al=1:5:1", "--format", "svg"]]

    def expect_lost(self, result):
        self.assertEqual(result.returncode, 3)
        self.assertRegex(result.stderr, r"^tessaly-calc: write error on standard output: .+\n$")

    def test_full_disk(self):
        for arguments in self.COMMANDS:
            with self.subTest(arguments=arguments), open("/dev/full", "w") as full:
                result = subprocess.run([CALC] + arguments, stdout=full, stderr=subprocess.PIPE, text=True)
                self.expect_lost(result)

    def test_closed_standard_output(self):
        for arguments in self.COMMANDS:
            with self.subTest(arguments=arguments):
                result = subprocess.run(["sh", "-c", 'exec "$0" "$@" >&-', CALC] + arguments,
                                        stderr=subprocess.PIPE, text=True)
                self.expect_lost(result)

    def test_reader_gone(self):
        for arguments in self.COMMANDS:
            with self.subTest(arguments=arguments):
                read, write = os.pipe()
                os.close(read)
                try:
                    result = subprocess.run([CALC] + arguments, stdout=write, stderr=subprocess.PIPE, text=True)
                finally:
                    os.close(write)
                self.expect_lost(result)

    def test_nothing_to_write_is_no_loss(self):
        # a usage error or an input error writes only to standard error
        for arguments, status in [(["resonance", "--bogus"], 2), (["resonance"], 1)]:
            with self.subTest(arguments=arguments), open("/dev/full", "w") as full:
                result = subprocess.run([CALC] + arguments, stdout=full, stderr=subprocess.PIPE, text=True)
                self.assertEqual(result.returncode, status)
                self.assertNotIn("write error", result.stderr)


def lines(text):
    return text.splitlines()


class Formats(unittest.TestCase):
    """Each format read back by Python's own parser gives the window's texts."""

    # command, then the text output, then every field's text in table order
    CASES = [
        (RESONANCE, "frequency 5033.069824 kHz\n",
         {"frequency (kHz)": "5033.069824", "inductance (uh)": "10", "capacitance (pf)": "100"}),
        (["wavelength", "--frequency", "7", "--length-unit", "feet/in"],
         "quarter-wave 35' 1.71\" feet/in\nhalf-wave 70' 3.43\" feet/in\nfull-wave 140' 6.86\" feet/in\n",
         {"frequency (mHz)": "7", "velocity-factor": "1.0", "quarter-wave (feet/in)": "35' 1.71\"",
          "half-wave (feet/in)": "70' 3.43\"", "full-wave (feet/in)": "140' 6.86\""}),
        # a comma typed into a field ends its number; the cell keeps the text
        (["toroid", "--inductance", "110", "--al", "1,1"], "turns 1048.808848\n",
         {"turns": "1048.808848", "inductance (uh)": "110", "al": "1,1"}),
        (["thermistor", "--compute", "beta", "--r25", "10000", "--resistance", "1000", "--temperature", "100"],
         "beta 3415.644775\n", {"r25": "10000", "beta": "3415.644775", "temperature": "100", "resistance": "1000"}),
    ]

    def test_csv(self):
        for arguments, text, fields in self.CASES:
            with self.subTest(arguments=arguments):
                self.assertEqual(run(arguments).stdout, text)
                result = run(arguments + ["--format", "csv"])
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.endswith("\r\n"))
                rows = list(csv.DictReader(io.StringIO(result.stdout, newline="")))
                self.assertEqual(rows, [dict(fields, message="")])

    def test_json(self):
        for arguments, text, fields in self.CASES:
            with self.subTest(arguments=arguments):
                result = run(arguments + ["--format=json"])
                self.assertEqual(result.returncode, 0)
                objects = [json.loads(line) for line in lines(result.stdout)]
                self.assertEqual(len(objects), 1)
                shown = {}
                for name, value in list(objects[0]["inputs"].items()) + list(objects[0]["outputs"].items()):
                    unit = objects[0]["units"].get(name)
                    shown[f"{name} ({unit})" if unit else name] = value
                self.assertEqual(shown, {k: v for k, v in fields.items() if v})
                self.assertEqual(objects[0]["command"], arguments[0])
                self.assertNotIn("message", objects[0])
                written = " ".join(objects[0]["outputs"].values())
                for value in objects[0]["outputs"].values():
                    self.assertIn(value, text)
                self.assertTrue(written)

    def test_a_message_is_a_row(self):
        arguments = ["resonance", "--inductance", "10"]
        result = run(arguments + ["--format", "csv"])
        self.assertEqual(result.returncode, 1)
        self.assertEqual(list(csv.reader(io.StringIO(result.stdout, newline="")))[1],
                         ["", "10", "", "Capacitance value is missing"])
        result = run(arguments + ["--format", "json"])
        self.assertEqual(result.returncode, 1)
        self.assertEqual(json.loads(result.stdout)["message"], "Capacitance value is missing")
        self.assertEqual(json.loads(result.stdout)["outputs"], {})

    def test_typed_bytes_stay_valid_json(self):
        result = subprocess.run([CALC, "resonance", "--inductance", b"10\x1b\xff\xc3\xa9\"\\", "--capacitance",
                                 "100", "--format", "json"], capture_output=True)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(json.loads(result.stdout.decode("utf-8"))["inputs"]["inductance"],
                         "10\x1b\ufffd\u00e9\"\\")

    def test_unknown_format(self):
        result = run(RESONANCE + ["--format", "xml"])
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr, "tessaly-calc: unknown format 'xml'; use text, csv, json or svg\n"
                                        "Try 'tessaly-calc resonance --help'.\n")


def swept(arguments, name):
    """The texts of one column of a sweep's CSV."""
    result = run(arguments + ["--format", "csv"])
    return [row[name] for row in csv.DictReader(io.StringIO(result.stdout, newline=""))]


class Sweeps(unittest.TestCase):
    INDUCTOR = ["resonance", "--inductance", "10"]

    POINTS = [
        ("capacitance=100:200:25", ["100", "125", "150", "175", "200"]),
        # exact decimals: the last point is TO when a whole number of steps reaches it
        ("capacitance=0:1:0.1", ["0"] + ["0.%d" % i for i in range(1, 10)] + ["1"]),
        ("capacitance=0:0.3:0.1", ["0", "0.1", "0.2", "0.3"]),
        # and one step short of TO when it does not
        ("capacitance=1:2:0.3", ["1", "1.3", "1.6", "1.9"]),
        ("capacitance=1:0:-0.25", ["1", "0.75", "0.5", "0.25", "0"]),
        ("capacitance=5:5:1", ["5"]),
        # plain digits from a millionth up to 10^21, beyond them an exponent where it is shorter
        ("capacitance=1e-30:3e-30:1e-30", ["1e-30", "2e-30", "3e-30"]),
        ("capacitance=0:3e-7:1e-7", ["0", "1e-7", "2e-7", "3e-7"]),
        ("capacitance=1000:2000:500", ["1000", "1500", "2000"]),
        ("capacitance=1e20:1e21:9e20", ["100000000000000000000", "1e21"]),
        # list items are typed as written
        ("capacitance=3.5,4,1e2,+7,-0", ["3.5", "4", "1e2", "+7", "-0"]),
        ("capacitance=0.0000001,1.5e-9,0.1234567", ["0.0000001", "1.5e-9", "0.1234567"]),
        # one written longer than a field holds as its shortest text, its exponent read to the last digit
        ("capacitance=2.5e+%s17,1" % ("0" * 60), ["250000000000000000", "1"]),
        ("capacitance=1e-%s12345678901234567,1" % ("0" * 50), ["1e-12345678901234567", "1"]),
        ("capacitance=1e-%s123456789012345678901" % ("0" * 50), ["1e-123456789012345678901"]),
        ("capacitance=-12.50e+%s99999999999999999999" % ("0" * 40), ["-1.25e100000000000000000000"]),
        ("capacitance=0.001e-%s99999999999999999998" % ("0" * 40), ["1e-100000000000000000001"]),
        ("capacitance=1000e-%s100000000000000000000" % ("0" * 45), ["1e-99999999999999999997"]),
        # a field reads a bare exponent marker as nothing
        ("capacitance=1e,2e-", ["1e", "2e-"]),
    ]

    def test_points(self):
        for spec, texts in self.POINTS:
            with self.subTest(spec=spec):
                self.assertEqual(swept(self.INDUCTOR + ["--sweep", spec], "capacitance (pf)"), texts)

    def test_steps(self):
        self.assertEqual(swept(self.INDUCTOR + ["--sweep", "capacitance=1:2", "--steps", "4"], "capacitance (pf)"),
                         ["1", "1.25", "1.5", "1.75", "2"])
        self.assertEqual(swept(self.INDUCTOR + ["--steps=3", "--sweep=capacitance=3:0"], "capacitance (pf)"),
                         ["3", "2", "1", "0"])

    def test_no_drift_over_a_long_sweep(self):
        # a million points: adding 0.1 up in binary would be 99999.900001 at the end
        texts = swept(["resonance", "--inductance", "10", "--sweep", "capacitance=0:99999.9:0.1"], "capacitance (pf)")
        self.assertEqual(texts, [str(i // 10) if i % 10 == 0 else "%d.%d" % (i // 10, i % 10) for i in range(1000000)])

    def test_a_table_holds_no_more_than_a_row(self):
        # a million points in a few megabytes: holding every point's text, or
        # every row, would need more than this
        limit = 4 << 20
        def bounded():
            resource.setrlimit(resource.RLIMIT_DATA, (limit, limit))
        if subprocess.run([CALC, "--version"], capture_output=True, preexec_fn=bounded).returncode != 0:
            self.skipTest("this build cannot start in %d bytes at all (a sanitizer's shadow memory)" % limit)
        for sweeps, fmt, last in [
                (["capacitance=1:1000000:1"], "csv", "50.330696,10,1000000,"),
                (["capacitance=1:1000000:1"], "text", "capacitance 1000000 pf; frequency 50.330696 kHz"),
                (["capacitance=1:1000000:1"], "json", '{"command":"resonance","inputs":{"inductance":"10",'
                 '"capacitance":"1000000"},"units":{"frequency":"kHz","inductance":"uh","capacitance":"pf"},'
                 '"outputs":{"frequency":"50.330696"}}'),
                (["inductance=1:1000:1", "capacitance=1:1000"], "csv", "159.159637,1000,1000,")]:
            arguments = ["resonance"] + (["--inductance", "10"] if len(sweeps) == 1 else ["--steps", "999"])
            for sweep in sweeps:
                arguments += ["--sweep", sweep]
            with self.subTest(sweeps=sweeps, format=fmt):
                result = subprocess.run([CALC] + arguments + ["--format", fmt], capture_output=True, timeout=60,
                                        preexec_fn=bounded)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                rows = result.stdout.decode().splitlines()
                self.assertEqual((len(rows), rows[-1]), (1000000 + (fmt == "csv"), last))

    def test_each_point_computes_as_ok_would(self):
        # each point's result is what the single computation gives for its text
        result = run(["toroid", "--compute", "inductance", "--sweep", "turns=10:30:10", "--sweep", "al=1.1,49"])
        self.assertEqual(result.returncode, 0)
        expected = []
        for turns in ("10", "20", "30"):
            for al in ("1.1", "49"):
                single = run(["toroid", "--compute", "inductance", "--turns", turns, "--al", al]).stdout.strip()
                expected.append(f"turns {turns}; al {al}; {single}")
        self.assertEqual(lines(result.stdout), expected)

    def test_a_point_with_a_message_and_the_run_goes_on(self):
        result = run(self.INDUCTOR + ["--sweep", "capacitance=-100:100:100"])
        self.assertEqual(result.returncode, 1)
        self.assertEqual(lines(result.stdout), [
            "capacitance -100 pf; frequency nan kHz",
            "capacitance 0 pf; error: Capacitance value is missing",
            "capacitance 100 pf; frequency 5033.069824 kHz"])
        self.assertEqual(result.stderr, "")
        objects = [json.loads(line) for line in lines(run(self.INDUCTOR + ["--sweep", "capacitance=-100:100:100",
                                                                             "--format", "json"]).stdout)]
        self.assertEqual([o.get("message") for o in objects], [None, "Capacitance value is missing", None])
        self.assertEqual([o["inputs"]["capacitance"] for o in objects], ["-100", "0", "100"])

    def test_a_grid_in_csv(self):
        result = run(["resonance", "--sweep", "inductance=1,10", "--sweep", "capacitance=10:20:10", "--format", "csv"])
        self.assertEqual(list(csv.reader(io.StringIO(result.stdout, newline=""))), [
            ["frequency (kHz)", "inductance (uh)", "capacitance (pf)", "message"],
            ["50330.695313", "1", "10", ""],
            ["35589.175781", "1", "20", ""],
            ["15915.963867", "10", "10", ""],
            ["11254.286133", "10", "20", ""]])

    BAD = [
        ("capacitance=1:2:0", "the step of sweep 'capacitance=1:2:0' is zero"),
        ("capacitance=2:1:1", "the step of sweep 'capacitance=2:1:1' goes up, away from TO"),
        ("capacitance=1:2:-1", "the step of sweep 'capacitance=1:2:-1' goes down, away from TO"),
        ("capacitance=nan:2:1", "'nan' in sweep 'capacitance=nan:2:1' is not a number"),
        ("capacitance=1:inf:1", "'inf' in sweep 'capacitance=1:inf:1' is not a number"),
        ("capacitance=1:1e999:1", "sweep 'capacitance=1:1e999:1' has more than 1000000 points"),
        ("capacitance=0x10:20:1", "'0x10' in sweep 'capacitance=0x10:20:1' is not a number"),
        ("capacitance=1:2:1e-300", "sweep 'capacitance=1:2:1e-300' has more than 1000000 points"),
        ("capacitance=0:1000000:1", "sweep 'capacitance=0:1000000:1' has more than 1000000 points"),
        ("capacitance=1:2", "sweep 'capacitance=1:2' needs a step, as FROM:TO:STEP, or --steps N"),
        ("capacitance=1,,2", "an empty value in sweep 'capacitance=1,,2' is not a number"),
        ("capacitance=1:2:3:4", "sweep 'capacitance=1:2:3:4' has more than FROM:TO:STEP"),
        ("capacitance", "sweep 'capacitance' is not QUANTITY=FROM:TO:STEP, QUANTITY=FROM:TO or QUANTITY=A,B,C"),
        ("capacity=1:2:1", "cannot sweep 'capacity'; use frequency, inductance or capacitance"),
        ("frequency=1:2:1", "cannot sweep frequency: it is the quantity resonance computes"),
        ("inductance=1:2:1", "option --inductance is given and also swept"),
        ("capacitance=1:1.%s2:1e-70" % ("0" * 69), "a point of sweep 'capacitance=1:1.%s...' is longer than the 63 "
         "characters a field holds" % ("0" * 48)),
        ("capacitance=1,%s" % ("1" * 64), "'%s' in sweep 'capacitance=1,%s...' is longer than the 63 characters a "
         "field holds" % ("1" * 64, "1" * 50)),
        # an exponent of 10^62 makes a text longer than a field, however it is cut
        ("capacitance=1e1%s,2" % ("0" * 62), "'1e1%s...' in sweep 'capacitance=1e1%s...' is longer than the 63 "
         "characters a field holds" % ("0" * 61, "0" * 49)),
        ("capacitance=\x1b[2J:1:1", "'\\x1b[2J' in sweep 'capacitance=\\x1b[2J:1:1' is not a number"),
    ]

    def test_malformed_sweeps_are_refused_before_any_work(self):
        for spec, message in self.BAD:
            with self.subTest(spec=spec):
                result = run(self.INDUCTOR + ["--sweep", spec])
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertEqual(result.stderr, f"tessaly-calc: {message}\nTry 'tessaly-calc resonance --help'.\n")

    def test_malformed_combinations(self):
        for arguments, message in [
            (["--sweep", "capacitance=1:1000:1", "--sweep", "inductance=1:1001:1"],
             "the sweeps make more than 1000000 points"),
            (["--sweep", "capacitance=1,2", "--sweep", "capacitance=3,4"], "capacitance is swept twice"),
            (["--sweep", "capacitance=1,2", "--sweep", "inductance=3,4", "--sweep", "frequency=1,2"],
             "at most two quantities can be swept"),
            (["--sweep", "capacitance=1:2:1", "--steps", "4"], "option --steps is for a sweep FROM:TO without a step"),
            (["--sweep", "capacitance=1:2", "--steps", "0"],
             "option --steps takes a whole number of steps from 1 to 999999, not '0'"),
            (["--sweep", "capacitance=1:2", "--steps", "1000000"],
             "option --steps takes a whole number of steps from 1 to 999999, not '1000000'"),
            (["--sweep"], "option '--sweep' needs a value"),
        ]:
            with self.subTest(arguments=arguments):
                result = run(["resonance"] + arguments)
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertEqual(result.stderr, f"tessaly-calc: {message}\nTry 'tessaly-calc resonance --help'.\n")

    def test_a_lost_table_stops_at_once(self):
        with open("/dev/full", "w") as full:
            result = subprocess.run([CALC, "resonance", "--inductance", "10", "--sweep", "capacitance=1:999999:1"],
                                    stdout=full, stderr=subprocess.PIPE, text=True, timeout=10)
        self.assertEqual(result.returncode, 3)


EXACT = decimal.Context(prec=100000, Emax=decimal.MAX_EMAX, Emin=decimal.MIN_EMIN)


def point_text(value):
    """A point's text by the rule of the help: plain digits from a millionth up
    to 10^21, beyond them an exponent where that is shorter, and an exponent
    too when plain digits would not fit a field."""
    value = EXACT.plus(Decimal(value)).normalize(EXACT)
    if value == 0:
        return "0"
    sign, digits, exponent = value.as_tuple()
    digits = "".join(map(str, digits))
    power = exponent + len(digits) - 1
    plain = ("-" if sign else "") + (digits + "0" * exponent if exponent >= 0 else
                                     digits[:exponent] + "." + digits[exponent:] if len(digits) > -exponent else
                                     "0." + "0" * (-exponent - len(digits)) + digits)
    scientific = ("-" if sign else "") + digits[0] + ("." + digits[1:] if len(digits) > 1 else "") + "e%d" % power
    fits = len(plain) <= 63
    return plain if fits and (-6 <= power < 21 or len(plain) <= len(scientific)) else scientific


def csv_rows(text):
    return list(csv.reader(io.StringIO(text, newline="")))


class ExactPoints(unittest.TestCase):
    """A range's points are the exact decimals FROM + i STEP, and each computes
    what typing its text computes."""

    TOROID = ["toroid", "--compute", "inductance", "--turns", "100"]
    RESONANCE = ["resonance", "--capacitance", "100"]

    # command, sweep, FROM, STEP, how many points, which points to hold against a single computation
    RANGES = [
        # below 1e-20, where six or twenty decimals lose the value
        (RESONANCE, "inductance=1e-25:9e-25:2e-25", "1e-25", "2e-25", 5, None),
        (RESONANCE, "inductance=1.5e-20:1.5000000000000000000000005e-20:1e-45", "1.5e-20", "1e-45", 6, None),
        # through zero: its zero is 0, not FROM + i STEP in binary
        (RESONANCE, "inductance=-0.3:0.3:0.1", "-0.3", "0.1", 7, None),
        (TOROID, "al=-1:1:0.001", "-1", "0.001", 2001, None),
        (TOROID, "al=0:2:0.1", "0", "0.1", 21, None),
        # a million points of 1e-7
        (TOROID, "al=0:0.0999999:1e-7", "0", "1e-7", 1000000, range(0, 1000000, 9973)),
        # bounds with more digits than a double holds, read once, as decimals
        (TOROID, "al=16777217.000000001:16777217.000000009:0.000000002", "16777217.000000001", "0.000000002", 5, None),
        (TOROID, "al=0.12345678901234567890123:0.12345678901234567890125:1e-23", "0.12345678901234567890123",
         "1e-23", 3, None),
    ]

    def expect_points(self, arguments, texts, sampled):
        """Each row of the sweep is the row of the single computation with its point typed."""
        name = arguments[-1].split("=")[0]
        sweep = csv_rows(run(arguments + ["--format", "csv"]).stdout)
        header, rows = sweep[0], sweep[1:]
        column = next(i for i, cell in enumerate(header) if cell.split(" ")[0] == name)
        self.assertEqual([row[column] for row in rows], texts)
        command = [a for a in arguments[:-2]]
        batch = "".join(" ".join(command + ["--%s" % name, text]) + "\n" for text in (texts[i] for i in sampled))
        singles = csv_rows(run(["batch", "--format", "csv"], stdin=batch).stdout)
        self.assertEqual([row[1:] for row in singles[1:]], [rows[i] for i in sampled])

    def test_ranges(self):
        for command, spec, start, step, count, sampled in self.RANGES:
            with self.subTest(spec=spec):
                texts = [point_text(Decimal(start) + i * Decimal(step)) for i in range(count)]
                self.expect_points(command + ["--sweep", spec], texts, sampled or range(count))

    def test_list_items_are_typed_as_written(self):
        items = ["1.5e-20", "1e-25", "1.234567e-15", "7e-21", "0.00000000000000000002"]
        self.expect_points(self.RESONANCE + ["--sweep", "inductance=" + ",".join(items)], items, range(len(items)))
        self.expect_points(self.TOROID + ["--sweep", "al=16777217.000000001"], ["16777217.000000001"], [0])

    def test_equal_steps(self):
        for spec, steps, texts in [
            # exact where the step is a short decimal, else 17 significant digits
            ("al=1:2", 3, ["1", "1.3333333333333333", "1.6666666666666667", "2"]),
            ("al=0:1", 1024, None),
            # no point overflows
            ("al=-1e308:1e308", 4, ["-1e308", "-5e307", "0", "5e307", "1e308"]),
            ("al=0:1e305", 5000, None),
        ]:
            with self.subTest(spec=spec, steps=steps):
                result = run(self.TOROID + ["--sweep", spec, "--steps", str(steps), "--format", "csv"])
                points = [row[2] for row in csv_rows(result.stdout)[1:]]
                self.assertEqual(len(points), steps + 1)
                self.assertFalse([p for p in points if "inf" in p or "nan" in p])
                if texts:
                    self.assertEqual(points, texts)
        points = swept(self.TOROID + ["--sweep", "al=0:1", "--steps", "1024"], "al")
        self.assertEqual(points[1], "0.0009765625")
        points = swept(self.TOROID + ["--sweep", "al=0:1e305", "--steps", "5000"], "al")
        self.assertEqual(points[-3:], ["9.996e304", "9.998e304", "1e305"])

    def test_a_step_beyond_the_range_computes_from(self):
        for spec in ["al=1:2:1e8", "al=1:2:1e9", "al=1:2:1e300"]:
            with self.subTest(spec=spec):
                self.assertEqual(swept(self.TOROID + ["--sweep", spec], "al"), ["1"])


def exact_decimal(value):
    """A fraction whose decimals end, as a decimal."""
    return EXACT.divide(Decimal(value.numerator), Decimal(value.denominator))


def last_place(value):
    return value.normalize(EXACT).as_tuple().exponent


class SweepsAgainstFractions(unittest.TestCase):
    """Random sweeps against exact fractions: each point of an accepted sweep
    is FROM + i STEP, or FROM + i (TO - FROM) / N rounded to 17 digits where
    that has no end within 17 places more than the bounds, and a sweep is
    refused only for a point whose text needs more than a field's 63
    characters, or for more than a million points."""

    SWEEP = "toroid --compute inductance --turns 100 --sweep "
    TOO_LONG, TOO_MANY = "is longer than the 63 characters a field holds", "has more than 1000000 points"

    def number(self, rng):
        length = rng.choice([1, 1, 1, 2, 3, 6, 17, 24, 40, 60, 62, 63, 64, 70])
        digits = str(rng.randrange(10 ** (length - 1), 10 ** length))
        exponent = rng.choice([0, rng.randint(-8, 8), rng.randint(-40, 40), rng.randint(-330, 330)])
        return Decimal(rng.choice(["", "", "-"]) + digits + "e%d" % exponent)

    def written(self, rng, value):
        return rng.choice([str(value), "{:e}".format(value), "{:f}".format(value) if abs(value.adjusted()) < 80
                           else str(value)])

    def step_range(self, rng):
        start, step = self.number(rng), self.number(rng)
        if rng.random() < 0.1:
            # a step of hundreds of digits that the first point cancels
            step = Decimal(rng.randint(1, 99)).scaleb(rng.randint(150, 400)) - start
            step = EXACT.plus(step.copy_negate() if rng.random() < 0.3 else step)
        if rng.random() < 0.2:
            end = self.number(rng)
            step = step.copy_abs() if end >= start else -step.copy_abs()
        else:
            count = rng.choice([0, 1, 2, 3, 5, 9, 40, 10 ** 7])
            end = exact_decimal(Fraction(start) + (count + rng.choice([0, 0, Fraction(1, 2), Fraction(99, 100)]))
                                * Fraction(step))
        sweep = "al=%s:%s:%s" % (self.written(rng, start), self.written(rng, end), self.written(rng, step))
        count = (Fraction(end) - Fraction(start)) // Fraction(step)
        if count >= 1000000:
            return sweep, self.TOO_MANY
        if count >= 60:
            return None, None
        return sweep, [exact_decimal(Fraction(start) + i * Fraction(step)) for i in range(count + 1)]

    def equal_steps(self, rng):
        start, end, steps = self.number(rng), self.number(rng), rng.choice([1, 2, 3, 4, 7, 10, 48])
        places = [last_place(v) for v in (start, end) if v]
        scale = min(places) if places else 0
        points = [start]
        for i in range(1, steps):
            point = Fraction(start) + i * (Fraction(end) - Fraction(start)) / steps
            if (point * Fraction(10) ** (17 - scale)).denominator == 1:
                points.append(exact_decimal(point))
            else:
                power = len(str(abs(point.numerator))) - len(str(point.denominator))
                power += (Fraction(10) ** (power + 1) <= abs(point)) - (Fraction(10) ** power > abs(point))
                digits = round(point / Fraction(10) ** (power - 16))  # half to even
                points.append(Decimal(digits).scaleb(power - 16, EXACT))
        points.append(end)
        sweep = "al=%s:%s --steps %d" % (self.written(rng, start), self.written(rng, end), steps)
        return sweep, points

    def listed(self, rng):
        items, points = [], []
        for _ in range(rng.randint(1, 4)):
            value = self.number(rng)
            padded = ("-" if value < 0 else "") + "0" * 60 + str(value.copy_abs())
            item = rng.choice([self.written(rng, value), padded, str(value)])
            items.append(item)
            points.append(item if len(item) <= 63 else value)
        return "al=" + ",".join(items), points

    def test_random_sweeps(self):
        rng = random.Random(int(os.environ.get("TESSALY_SEED", "29")))
        # the two bounds alone; a step beyond the range within a power of ten of it
        cases = [("al=-1e200:1 --steps 1", ["-1e200", "1"]), ("al=6.374e-312:0.781:2", ["6.374e-312"])]
        while len(cases) < 3000:
            sweep, expected = rng.choice([self.step_range, self.step_range, self.equal_steps, self.listed])(rng)
            if sweep:
                if isinstance(expected, list):
                    texts = [p if isinstance(p, str) else point_text(p) for p in expected]
                    expected = texts if max(map(len, texts)) <= 63 else self.TOO_LONG
                cases.append((sweep, expected))
        result = run(["batch", "--format", "json"], stdin="".join(self.SWEEP + sweep + "\n" for sweep, _ in cases))
        shown = {}
        for row in map(json.loads, result.stdout.splitlines()):
            shown.setdefault(row["line"], []).append(row.get("error") or row["inputs"]["al"])
        wrong = []
        for line, (sweep, expected) in enumerate(cases, 1):
            got = shown.get(line)
            if isinstance(expected, list) and got != expected:
                wrong.append((sweep, expected, got))
            if isinstance(expected, str) and not (got and len(got) == 1 and expected in got[0]):
                wrong.append((sweep, expected, got))
        self.maxDiff = 5000
        self.assertEqual(wrong[:3], [])
        kinds = [e if isinstance(e, str) else "points" for _, e in cases]
        for kind in ["points", self.TOO_LONG, self.TOO_MANY]:
            self.assertGreater(kinds.count(kind), 100, kind)


class SafeOutput(unittest.TestCase):
    """What the program writes can do its reader no harm."""

    # typed into a field, then the cell as Python's csv module reads it back
    CELLS = [
        ("-1+cmd|' /C calc'!A0", "'-1+cmd|' /C calc'!A0"),
        ('=HYPERLINK("http://x","y")', '\'=HYPERLINK("http://x","y")'),
        ("@SUM(1+1)*cmd|' /C calc'!A0", "'@SUM(1+1)*cmd|' /C calc'!A0"),
        ("+1+1", "'+1+1"),
        ("=1,2", "'=1,2"),
        ("\t=1", "'\ufffd=1"),
        ("\r=1", "'\ufffd=1"),
        # numbers stay numbers
        ("-40", "-40"),
        ("+5", "+5"),
        ("-1.5e3", "-1.5e3"),
        ("-", "'-"),
        # control bytes and what is not UTF-8 as U+FFFD; UTF-8 as it is
        ("10\x1b]0;PWNED\x07\x1b[2J", "10\ufffd]0;PWNED\ufffd\ufffd[2J"),
        (b"1\xff\xc3(\xed\xa0\x80\x7f", "1\ufffd\ufffd(\ufffd\ufffd\ufffd\ufffd"),
        ("10 \u00b5H \u2126", "10 \u00b5H \u2126"),
        # C1 controls too: U+009B is a terminal's CSI
        ("1\u009b2J\u0085\u0080\u009f", "1\ufffd2J\ufffd\ufffd\ufffd"),
        # the bidirectional controls are invisible format characters: the field drops them
        ("1\u202e2\u2066\u2069\u202a", "12"),
    ]

    def test_csv_cells(self):
        for typed, cell in self.CELLS:
            with self.subTest(typed=typed):
                raw = typed if isinstance(typed, bytes) else typed.encode()
                result = subprocess.run([CALC, "toroid", "--inductance", "110", b"--al=" + raw, "--format", "csv"],
                                        capture_output=True)
                text = result.stdout.decode("utf-8")
                self.assertFalse(set(text.replace("\r\n", "")) & set(map(chr, list(range(32)) + [127])))
                self.assertEqual(csv_rows(text)[1][2], cell)

    def test_json_escapes_the_controls(self):
        result = subprocess.run([CALC, "toroid", "--inductance", "110", "--al", "1\u009b2\u0085\u00a0", "--format",
                                 "json"], capture_output=True)
        self.assertIn(b'"al":"1\\u009b2\\u0085\xc2\xa0"', result.stdout)

    def test_the_programs_own_messages_are_no_formulas(self):
        result = run(["batch", "--format", "csv"], stdin="toroid --inductance 110 --sweep al=1:2:1 --steps 3\n"
                                                          "toroid --al 1 --sweep al=1,2\n")
        self.assertEqual([row[-1] for row in csv_rows(result.stdout)[1:]],
                         ["option --steps is for a sweep FROM:TO without a step",
                          "option --al is given and also swept"])

    def test_a_value_longer_than_a_field_is_refused(self):
        value = "0." + "0" * 63 + "11"
        result = run(["toroid", "--inductance", "110", "--al", value])
        self.assertEqual((result.returncode, result.stdout), (2, ""))
        self.assertEqual(result.stderr, "tessaly-calc: the value of option --al is longer than the 63 characters a "
                                        "field holds\nTry 'tessaly-calc toroid --help'.\n")
        self.assertEqual(run(["toroid", "--inductance", "110", "--al", "1" + "0" * 62]).stdout, "turns 0.000000\n")

    def test_json_inputs_are_what_the_computation_read(self):
        # the inductance is read first, and its computation stops there
        for arguments, inputs in [
            (["resonance", "--inductance", "abc", "--capacitance", "100"], {"inductance": "abc"}),
            (["resonance", "--inductance", "10", "--capacitance", "", "--frequency", "7"],
             {"inductance": "10", "capacitance": ""}),
            (["wavelength", "--full-wave", "40"],
             {"velocity-factor": "1.0", "quarter-wave": "", "half-wave": "", "full-wave": "40"}),
        ]:
            with self.subTest(arguments=arguments):
                self.assertEqual(json.loads(run(arguments + ["--format", "json"]).stdout)["inputs"], inputs)


class InvisibleCharacters(unittest.TestCase):
    """A field takes out what shows nothing, as the window's fields do, so the
    value shown is the value computed."""

    # what Unicode 15.0 made Cf, for a Python whose tables are older
    ADDED = {15.0: range(0x13439, 0x13440)}

    def format_characters(self):
        version = tuple(map(int, unicodedata.unidata_version.split(".")[:2]))
        if version > (15, 1):
            self.skipTest("Unicode %s is newer than the program's table" % unicodedata.unidata_version)
        found = {c for c in range(0x110000) if unicodedata.category(chr(c)) == "Cf"}
        for added, codes in self.ADDED.items():
            if version < (int(added), 0):
                found |= set(codes)
        return found

    def typed(self, values):
        """The al each value leaves in the field, and the turns it computes."""
        batch = "".join("toroid --inductance 110 --al '%s'\n" % value for value in values)
        result = run(["batch", "--format", "json"], stdin=batch)
        self.assertEqual(result.returncode, 0, result.stderr)
        # U+2028 and U+0085 end no JSON line
        objects = [json.loads(line) for line in result.stdout.split("\n")[:-1]]
        return [(o["inputs"]["al"], o["outputs"]["turns"]) for o in objects]

    def test_every_format_character_and_none_else(self):
        found = self.format_characters()
        self.assertIn(0xad, found)
        # each of them, and each character beside a run of them, which stays
        beside = {c + d for c in found for d in (-1, 1)} - found - set(range(0xd800, 0xe000))
        codes = sorted(found | beside)
        shown = dict(zip(codes, self.typed("4%s9" % chr(c) for c in codes)))
        forty_nine = self.typed(["49"])[0]
        self.assertEqual({hex(c): shown[c] for c in found if shown[c] != forty_nine}, {})
        self.assertEqual({hex(c): shown[c][0] for c in beside if shown[c][0] != "4%s9" % chr(c)}, {})

    def test_in_any_host_of_the_value(self):
        soft, space = "\u00ad", "\u200b"
        for arguments, status, al in [
            (["--al", "4" + soft + "9"], 0, "49"),
            (["--al=" + space + "4" + space + "9" + space], 0, "49"),
            # not counted against the 63 characters a field holds
            (["--al", "1" + space * 100 + "0" * 62], 0, "1" + "0" * 62),
            (["--al", "1" + space * 100 + "0" * 63], 2, None),
            (["--sweep", "al=4" + soft + "9," + space + "5"], 0, "49"),
        ]:
            with self.subTest(arguments=arguments):
                result = run(["toroid", "--inductance", "110", "--format", "json"] + arguments)
                self.assertEqual(result.returncode, status, result.stderr)
                if al:
                    self.assertEqual(json.loads(lines(result.stdout)[0])["inputs"]["al"], al)

    def test_bytes_that_are_not_utf8_stay(self):
        for typed, al in [(b"4\xe2\x80\x8b9", "49"), (b"4\xe2\x80", "4\ufffd\ufffd"),
                          # an overlong soft hyphen is no character at all
                          (b"4\xc1\xad9", "4\ufffd\ufffd9"), (b"\xad4", "\ufffd4")]:
            with self.subTest(typed=typed):
                result = subprocess.run([CALC, "toroid", "--inductance", "110", b"--al=" + typed, "--format", "json"],
                                        capture_output=True)
                self.assertEqual(json.loads(result.stdout)["inputs"]["al"], al)


class BatchInput(unittest.TestCase):
    TOROID = "toroid --inductance 110 --al 1.1"

    def test_a_byte_order_mark_at_the_start_is_skipped(self):
        result = run(["batch"], stdin="\ufeff" + self.TOROID + "\n\ufeff" + self.TOROID + "\n")
        self.assertEqual(lines(result.stdout), ["turns 999.999989", "error: line 2: unknown command "
                                                "'\\xef\\xbb\\xbftoroid'"])

    def test_the_line_limit_counts_the_line_alone(self):
        # the value ends the line, so a line cut anywhere would compute another
        refused = "error: line 1: the line is longer than 65536 bytes"
        for length, shown in [(65534, "turns 49.061209"), (65535, "turns 49.061209"),
                              (65536, "turns 49.061209"), (65537, refused)]:
            for mark in ["", "\ufeff"]:
                for end in ["\n", "\r\n"]:
                    with self.subTest(length=length, mark=repr(mark), end=repr(end)):
                        head, tail = "toroid --inductance 110", " --al 457"
                        line = head + " " * (length - len(head) - len(tail)) + tail
                        result = run(["batch"], stdin=mark + line + end + self.TOROID + end)
                        self.assertEqual(lines(result.stdout), [shown, "turns 999.999989"])
                        self.assertEqual(result.returncode, 2 if shown == refused else 0)

    def test_every_line_end_ends_a_line(self):
        # a lone CR, as old Mac files end lines, must not join a line to the next
        a, b, c, d = ("resonance --inductance %d --capacitance 100" % n for n in (10, 20, 30, 40))
        # a CR LF across the first read's end: the CR is the 65,536th byte
        padded = a.replace(" --capacitance", " " * (65535 - len(a)) + "--capacitance")
        for text, numbers in [(a + "\r" + b + "\n" + c + "\r\n" + d, [1, 2, 3, 4]),
                              (a + "\r\r" + b + "\r\n\n" + c + "\n\r" + d + "\r", [1, 3, 5, 7]),
                              (padded + "\r\n" + b + "\r\n", [1, 2])]:
            with self.subTest(text=repr(text[:60])):
                result = run(["batch", "--format", "csv"], stdin=text)
                rows = result.stdout.split("\r\n")
                self.assertEqual(rows[0], "line,frequency (kHz),inductance (uh),capacitance (pf),message")
                self.assertEqual(rows[1:], ["%d,%s,%d,100," % (n, f, l) for n, f, l in
                                            zip(numbers, ["5033.069824", "3558.917725", "2905.844238", "2516.534912"],
                                                (10, 20, 30, 40))] + [""])
                self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_each_answer_comes_before_the_next_question(self):
        # a program driving the batch through pipes reads each result as soon as it is made
        process = subprocess.Popen([CALC, "batch"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        try:
            for _ in range(3):
                process.stdin.write((self.TOROID + "\n").encode())
                process.stdin.flush()
                ready, _, _ = select.select([process.stdout], [], [], 10)
                self.assertTrue(ready, "no answer before the next line")
                self.assertEqual(process.stdout.readline(), b"turns 999.999989\n")
        finally:
            process.stdin.close()
            process.wait()

    def test_output_and_errors_to_one_file_in_order(self):
        text = "".join(line + "\n" for line in [self.TOROID, "toroid --bogus", self.TOROID, "resonance 10"] * 3)
        expected = []
        for block in range(3):
            expected += ["turns 999.999989", "error: line %d: unknown option '--bogus'" % (4 * block + 2),
                         "tessaly-calc: line %d: unknown option '--bogus'" % (4 * block + 2), "turns 999.999989",
                         "error: line %d: unexpected argument '10'" % (4 * block + 4),
                         "tessaly-calc: line %d: unexpected argument '10'" % (4 * block + 4)]
        read, write = os.pipe()
        process = subprocess.Popen([CALC, "batch"], stdin=subprocess.PIPE, stdout=write, stderr=write)
        os.close(write)
        process.stdin.write(text.encode())
        process.stdin.close()
        with os.fdopen(read) as both:
            self.assertEqual(both.read().splitlines(), expected)
        process.wait()


class Batch(unittest.TestCase):
    INPUT = ("toroid --inductance 110 --al 1.1\n"
             "\n"
             "# comments and blank lines give no result\n"
             "resonance --bogus\n"
             "resonance --inductance 10\n"
             "wavelength --full-wave \"140' 6.86\\\"\" --length-unit feet/in\r\n"
             "batch\n"
             "resonance --inductance 'abc\n"
             "thermistor --r25 10000 --beta 3950 --temperature 0 --format json\n"
             "thermistor --r25 10000 --beta 3950 --temperature 0\n")

    def test_text(self):
        result = run(["batch"], stdin=self.INPUT)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(lines(result.stdout), [
            "turns 999.999989",
            "error: line 4: unknown option '--bogus'",
            "error: line 5: Capacitance value is missing",
            "frequency 7.03 mHz",
            "error: line 7: a batch line cannot run batch",
            "error: line 8: a quote ' is not closed",
            "error: line 9: the line's --format differs from the batch's",
            "resistance 33620.603721"])
        self.assertEqual(lines(result.stderr), [
            "tessaly-calc: line 4: unknown option '--bogus'",
            "tessaly-calc: line 7: a batch line cannot run batch",
            "tessaly-calc: line 8: a quote ' is not closed",
            "tessaly-calc: line 9: the line's --format differs from the batch's"])

    def test_csv(self):
        result = run(["batch", "--format", "csv"], stdin=self.INPUT)
        rows = list(csv.reader(io.StringIO(result.stdout, newline="")))
        self.assertEqual(rows, [
            ["line", "turns", "inductance (uh)", "al", "message"],
            ["1", "999.999989", "110", "1.1", ""],
            ["4", "", "", "", "unknown option '--bogus'"],
            ["line", "frequency (kHz)", "inductance (uh)", "capacitance (pf)", "message"],
            ["5", "", "10", "", "Capacitance value is missing"],
            ["line", "frequency (mHz)", "velocity-factor", "quarter-wave (feet/in)", "half-wave (feet/in)",
             "full-wave (feet/in)", "message"],
            ["6", "7.03", "1.0", "", "", "140' 6.86\"", ""],
            ["7", "", "", "", "", "", "a batch line cannot run batch"],
            ["8", "", "", "", "", "", "a quote ' is not closed"],
            ["9", "", "", "", "", "", "the line's --format differs from the batch's"],
            ["line", "r25", "beta", "temperature", "resistance", "message"],
            ["10", "10000", "3950", "0", "33620.603721", ""]])

    def test_json(self):
        result = run(["batch", "--format=json"], stdin=self.INPUT)
        objects = [json.loads(line) for line in lines(result.stdout)]
        self.assertEqual([o["line"] for o in objects], [1, 4, 5, 6, 7, 8, 9, 10])
        self.assertEqual(objects[0]["outputs"], {"turns": "999.999989"})
        self.assertEqual(objects[1], {"line": 4, "error": "unknown option '--bogus'"})
        self.assertEqual(objects[2]["message"], "Capacitance value is missing")
        self.assertEqual(objects[3]["inputs"]["full-wave"], "140' 6.86\"")
        self.assertEqual(objects[6]["outputs"], {"resistance": "33620.603721"})
        self.assertEqual(objects[7]["outputs"], {"resistance": "33620.603721"})

    def test_exit_status_says_whether_any_line_failed(self):
        for text, status in [("toroid --inductance 110 --al 1.1\n" * 3, 0),
                             ("toroid --inductance 110 --al 1.1\ntoroid\n", 1),
                             ("toroid\nresonance 10\ntoroid --inductance 110 --al 1.1\n", 2),
                             ("", 0)]:
            with self.subTest(text=text):
                self.assertEqual(run(["batch"], stdin=text).returncode, status)

    def test_lines_that_are_not_commands(self):
        long_line = "resonance --inductance " + "1" * 70000 + "\ntoroid --inductance 110 --al 1.1\n"
        result = run(["batch"], stdin=long_line)
        self.assertEqual(lines(result.stdout), ["error: line 1: the line is longer than 65536 bytes", "turns 999.999989"])
        result = subprocess.run([CALC, "batch"], input=b"toroid --inductance 1\x0010\n--version\n\x1b[2J\n''\n",
                                capture_output=True)
        self.assertEqual(result.stdout.decode().splitlines(), [
            "error: line 1: the line holds a NUL byte",
            "error: line 2: a line begins with its command, not '--version'",
            "error: line 3: unknown command '\\x1b[2J'",
            "error: line 4: unknown command ''"])

    def test_a_sweep_in_a_line(self):
        result = run(["batch"], stdin="resonance --inductance 10 --sweep capacitance=100,200\n")
        self.assertEqual(lines(result.stdout), ["capacitance 100 pf; frequency 5033.069824 kHz",
                                                "capacitance 200 pf; frequency 3558.917725 kHz"])

    def test_usage(self):
        for arguments, message in [(["--format", "xml"], "unknown format 'xml'; use text, csv or json"),
                                   (["--sweep", "x=1"], "unknown option '--sweep'"),
                                   (["resonance"], "unexpected argument 'resonance'"),
                                   (["--help", "x"], "unexpected argument 'x' after '--help'")]:
            with self.subTest(arguments=arguments):
                result = run(["batch"] + arguments, stdin="")
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertEqual(result.stderr, f"tessaly-calc: {message}\nTry 'tessaly-calc batch --help'.\n")

    def test_lost_output(self):
        read, write = os.pipe()
        os.close(read)
        try:
            result = subprocess.run([CALC, "batch"], input="toroid --inductance 110 --al 1.1\n" * 100000,
                                    stdout=write, stderr=subprocess.PIPE, text=True, timeout=20)
        finally:
            os.close(write)
        self.assertEqual(result.returncode, 3)
        self.assertIn("write error on standard output", result.stderr)


if __name__ == "__main__":
    unittest.main()
