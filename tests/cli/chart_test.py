"""tessaly-calc --format svg read back: the chart parses as XML and holds
nothing that runs or loads; every point it draws is its table row's value
(from --format csv of the same sweep) to half a pixel through the axis
transform each panel writes, with a gap exactly where a row gives none; the
ticks bracket the data; log axes where the rule says; a large sweep is drawn
from each pixel column's extremes."""
import bisect
import csv
import io
import math
import os
import re
import subprocess
import unittest
import xml.etree.ElementTree as ET

CALC = os.environ.get("TESSALY_CALC", "tessaly-calc")
NS = "{http://www.w3.org/2000/svg}"

COIL = ["air-inductor", "--diameter", "2", "--length", "3", "--sweep", "turns=1:100:1"]
GAPS = ["resonance", "--inductance", "10", "--sweep", "capacitance=-5:20:1"]
LIST = ["toroid", "--inductance", "10", "--sweep", "al=20,49,80,10", "--x-scale", "log"]

# sweeps drawn and read back: one curve, a grid, messages, feet and inches,
# forced scales, a list
CASES = [
    COIL,
    COIL + ["--x-scale", "linear", "--y-scale", "linear"],
    ["air-inductor", "--diameter", "2", "--length", "3", "--sweep", "turns=1:99:1"],
    ["toroid", "--compute", "inductance", "--sweep", "turns=0:50:1", "--sweep", "al=20,49,80"],
    GAPS,
    GAPS + ["--y-scale", "log"],
    # messages inside a run, and a point alone between two
    ["resonance", "--inductance", "10", "--sweep", "capacitance=10,20,0,40,50,0,70,0,90"],
    ["resonance", "--compute", "capacitance", "--inductance", "10", "--frequency-unit", "mHz",
     "--sweep", "frequency=3.5:4.0:0.1"],
    ["wavelength", "--frequency-unit", "kHz", "--length-unit", "feet/in", "--sweep", "frequency=1000:30000:500"],
    ["thermistor", "--r25", "10000", "--beta", "3950", "--sweep", "temperature=-40:125:5", "--x-scale", "linear"],
    LIST,
    ["capacitive-reactance", "--capacitance-unit", "pf", "--sweep",
     "frequency=0.1:30:0.1", "--sweep", "capacitance=10,100,1000"],
]


def run(arguments):
    result = subprocess.run([CALC] + arguments, capture_output=True, timeout=120)
    return result


def number(text):
    """A field's text as a number: feet and inches in feet; None where it is
    none, or beyond what a chart draws."""
    feet = re.fullmatch(r"(-?[0-9.]+)' (-?[0-9.]+)\"", text)
    if feet:
        return float(feet.group(1)) + float(feet.group(2)) / 12
    try:
        value = float(text.rstrip("'"))
    except ValueError:
        return None
    return value if value == 0 or 1e-300 <= abs(value) <= 1e300 else None


PREFIXES = {"p": -12, "n": -9, "\u00b5": -6, "k": 3, "M": 6, "G": 9, "T": 12}
SUPERSCRIPTS = str.maketrans("\u207b\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079", "-0123456789")


def tick_value(text):
    """A tick's label as its number: plain digits or an exponent (1.5e6),
    an SI prefix (20k, 500\u00b5), or a power of ten (2\u00d710\u207b\u00b9\u2075)."""
    power = re.fullmatch(r"(?:([125])\u00d7)?10([\u207b\u2070\u00b9\u00b2\u00b3\u2074-\u2079]+)", text)
    if power:
        return int(power.group(1) or 1) * 10.0 ** int(power.group(2).translate(SUPERSCRIPTS))
    if text[-1:] in PREFIXES:
        return float(text[:-1]) * 10.0 ** PREFIXES[text[-1]]
    return float(text)


def mantissa(value):
    """2 for 0.02 or 200."""
    return round(value / 10 ** math.floor(math.log10(value)), 6)


class Axis:
    def __init__(self, panel, name, low, high):
        self.log = panel.get(f"data-{name}-scale") == "log"
        self.ends = float(panel.get(f"data-{name}-from")), float(panel.get(f"data-{name}-to"))
        self.pixels = float(panel.get(f"data-{name}-{low}")), float(panel.get(f"data-{name}-{high}"))

    def __call__(self, value):
        f = math.log10 if self.log else (lambda v: v)
        a, b = self.ends
        return self.pixels[0] + (f(value) - f(a)) / (f(b) - f(a)) * (self.pixels[1] - self.pixels[0])


def close(point, other):
    """Within half a pixel either way."""
    return abs(point[0] - other[0]) <= 0.5 and abs(point[1] - other[1]) <= 0.5


def strokes(d):
    """The path's strokes as lists of points, a point drawn twice (a dot) once."""
    found = []
    for letter, x, y in re.findall(r"([ML])(-?[0-9.]+) (-?[0-9.]+)", d):
        point = (float(x), float(y))
        if letter == "M":
            found.append([point])
        elif found[-1][-1] != point:
            found[-1].append(point)
    return found


class Drawn:
    """A chart and the table of the same sweep."""

    def __init__(self, arguments):
        result = run(arguments + ["--format", "svg"])
        self.status = result.returncode
        self.svg = result.stdout
        self.root = ET.fromstring(result.stdout)
        table = run([a for a in arguments if a not in ("--x-scale", "--y-scale", "linear", "log", "auto")] +
                    ["--format", "csv"])
        reader = csv.reader(io.StringIO(table.stdout.decode()))
        self.header = next(reader)
        self.rows = list(reader)
        self.panels = self.root.findall(f"{NS}g[@class='panel']")
        self.sweeps = [arguments[i + 1].split("=")[0] for i, a in enumerate(arguments) if a == "--sweep"]
        self.forced = dict(zip(arguments, arguments[1:]))

    def column(self, name):
        return next(i for i, cell in enumerate(self.header) if cell == name or cell.startswith(name + " ("))

    def curves(self):
        return len({row[self.column(self.sweeps[1])] for row in self.rows}) if len(self.sweeps) > 1 else 1

    def drawable(self, row, q, log):
        if row[-1]:
            return None
        value = number(row[q])
        return None if value is None or (log and value <= 0) else value


class Chart(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.drawn = [Drawn(arguments) for arguments in CASES]

    def test_nothing_runs_or_loads(self):
        for drawn, arguments in zip(self.drawn, CASES):
            with self.subTest(arguments=arguments):
                self.assertTrue(drawn.svg.startswith(b'<?xml version="1.0" encoding="UTF-8"?>\n'))
                self.assertNotIn(b"<!", drawn.svg)
                for element in drawn.root.iter():
                    self.assertNotIn(element.tag[len(NS):], {"script", "style", "image", "use", "a", "foreignObject"})
                    for name, value in element.attrib.items():
                        self.assertNotIn("href", name)
                        self.assertFalse(name.startswith("on"), name)
                        self.assertNotRegex(value, r"url\(|://")

    def test_points_are_the_table_rows_with_gaps_at_the_rest(self):
        for drawn, arguments in zip(self.drawn, CASES):
            with self.subTest(arguments=arguments):
                curves = drawn.curves()
                x = drawn.column(drawn.sweeps[0])
                self.assertEqual(len(drawn.rows) % curves, 0)
                self.assertTrue(drawn.panels)
                for panel in drawn.panels:
                    q = drawn.column(panel.get("data-quantity"))
                    to_x, to_y = Axis(panel, "x", "left", "right"), Axis(panel, "y", "bottom", "top")
                    log = drawn.forced.get("--y-scale") == "log"
                    for curve in range(curves):
                        # each run of drawable rows is one stroke
                        expected, run_ = [], []
                        for row in drawn.rows[curve::curves]:
                            value = drawn.drawable(row, q, log)
                            if value is None:
                                run_ = []
                            else:
                                if not run_:
                                    expected.append(run_)
                                run_.append((float(row[x]), value))
                        path = panel.find(f"{NS}path[@data-curve='{curve}']")
                        got = strokes(path.get("d")) if path is not None else []
                        self.assertEqual(len(got), len(expected), panel.get("data-quantity"))
                        for stroke, rows in zip(got, expected):
                            pixels = [(to_x(vx), to_y(vy)) for vx, vy in rows]
                            self.assertTrue(close(stroke[0], pixels[0]) and close(stroke[-1], pixels[-1]))
                            # in order, each point drawn is a row of its run; where
                            # a column holds several rows, some are left out
                            rest = iter(pixels)
                            for point in stroke:
                                self.assertTrue(any(close(point, row) for row in rest), point)
                            if len(rows) <= 100:
                                self.assertEqual(len(stroke), len(rows))

    def test_ticks_bracket_the_data_at_1_2_5_steps(self):
        for drawn, arguments in zip(self.drawn, CASES):
            with self.subTest(arguments=arguments):
                xs = [float(row[drawn.column(drawn.sweeps[0])]) for row in drawn.rows]
                labels = [tick_value(t.text) for t in drawn.panels[-1].findall(f"{NS}text[@class='x-tick']")]
                for panel in drawn.panels:
                    q = drawn.column(panel.get("data-quantity"))
                    ys = [v for row in drawn.rows if (v := drawn.drawable(row, q, False)) is not None]
                    ys = [v for v in ys if v > 0] if panel.get("data-y-scale") == "log" else ys
                    ticks = [tick_value(t.text) for t in panel.findall(f"{NS}text[@class='y-tick']")]
                    for name, data, shown in [("x", xs, labels), ("y", ys, ticks)]:
                        low, high = float(panel.get(f"data-{name}-from")), float(panel.get(f"data-{name}-to"))
                        self.assertLessEqual(low, min(data))
                        self.assertGreaterEqual(high, max(data))
                        self.assertEqual((shown[0], shown[-1]), (low, high))
                        # the ends are the first ticks at or beyond the data
                        self.assertTrue(len(shown) < 2 or shown[1] > min(data), shown)
                        self.assertTrue(len(shown) < 2 or shown[-2] < max(data), shown)
                        if panel.get(f"data-{name}-scale") == "linear":
                            steps = {round(b - a, 9) for a, b in zip(shown, shown[1:])}
                            self.assertEqual(len(steps), 1, shown)
                            self.assertIn(mantissa(steps.pop()), {1, 2, 5}, shown)
                        else:
                            self.assertEqual({mantissa(tick) for tick in shown} - {1, 2, 5}, set(), shown)

    def test_tick_labels_in_the_programs_number_texts(self):
        # sweep of resonance's capacitance, x-scale, the x axis's labels: a
        # linear axis in digits, a log axis in SI prefixes within 10^\u00b112
        # and in powers of ten beyond, ending at the first tick at or
        # beyond the data
        cases = [("1:2:0.01", "auto", "1 1.2 1.4 1.6 1.8 2"),
                 ("-0.000001:0.000001:0.0000001", "linear", "-1e-6 -5e-7 0 5e-7 1e-6"),
                 ("0:3000000:100000", "linear", "0 5e5 1e6 1.5e6 2e6 2.5e6 3e6"),
                 ("1:100:1", "auto", "1 2 5 10 20 50 100"),
                 ("0.5:50:0.5", "auto", "0.5 1 2 5 10 20 50"),
                 ("3:3:1", "log", "2 5"),
                 ("150:9000:10", "log", "100 200 500 1k 2k 5k 10k"),
                 ("0.000001:1000000", "auto", "1\u00b5 100\u00b5 0.01 1 100 10k 1M"),
                 ("1e-9:1e-7", "log", "1n 2n 5n 10n 20n 50n 100n"),
                 ("0.001:1e12", "auto", "0.001 0.1 10 1k 100k 10M 1G 1T"),
                 ("1e-15:1e-13", "auto", "10\u207b\u00b9\u2075 2\u00d710\u207b\u00b9\u2075 5\u00d710\u207b\u00b9\u2075 "
                  "10\u207b\u00b9\u2074 2\u00d710\u207b\u00b9\u2074 5\u00d710\u207b\u00b9\u2074 10\u207b\u00b9\u00b3"),
                 ("1:1e13", "auto", "10\u2070 10\u00b2 10\u2074 10\u2076 10\u2078 10\u00b9\u2070 10\u00b9\u00b3"),
                 ("1e-300,1e300", "auto", "10\u207b\u00b3\u2070\u2070 10\u207b\u00b2\u00b2\u2075 10\u207b\u00b9\u2075\u2070 "
                  "10\u207b\u2077\u2075 10\u2070 10\u2077\u2075 10\u00b9\u2075\u2070 10\u00b2\u00b2\u2075 10\u00b3\u2070\u2070")]
        for sweep, scale, labels in cases:
            with self.subTest(sweep=sweep):
                steps = ["--steps", "10"] if sweep.count(":") == 1 and "," not in sweep else []
                result = run(["resonance", "--inductance", "10", "--sweep", "capacitance=" + sweep, *steps,
                              "--x-scale", scale, "--format", "svg"])
                ticks = ET.fromstring(result.stdout).findall(f".//{NS}text[@class='x-tick']")
                self.assertEqual(" ".join(t.text for t in ticks), labels)

    def test_log_axes_exactly_where_the_rule_says(self):
        def rule(forced, data):
            if forced in ("log", "linear"):
                return forced
            return "log" if min(data) > 0 and max(data) >= 100 * min(data) else "linear"

        for drawn, arguments in zip(self.drawn, CASES):
            with self.subTest(arguments=arguments):
                xs = [float(row[drawn.column(drawn.sweeps[0])]) for row in drawn.rows]
                for panel in drawn.panels:
                    q = drawn.column(panel.get("data-quantity"))
                    ys = [v for row in drawn.rows if (v := drawn.drawable(row, q, False)) is not None]
                    self.assertEqual(panel.get("data-x-scale"), rule(drawn.forced.get("--x-scale"), xs))
                    self.assertEqual(panel.get("data-y-scale"), rule(drawn.forced.get("--y-scale"), ys))

    def test_messages_listed_with_their_points(self):
        drawn = self.drawn[CASES.index(GAPS)]
        self.assertEqual(drawn.status, 1)
        lines = [t.text for t in drawn.root.find(f"{NS}g[@class='messages']")]
        self.assertIn("Capacitance value is missing: capacitance 0 pF (1 point)", lines)
        self.assertIn("frequency is nan, which cannot be drawn: capacitance -5 to -1 pF (5 points)", lines)
        self.assertIn("6 points are gaps, listed under the chart with why", drawn.root.find(f"{NS}desc").text)

    def test_title_desc_and_legend(self):
        drawn = self.drawn[3]
        root = drawn.root
        self.assertEqual(root.get("role"), "img")
        self.assertEqual([child.tag for child in root][:2], [f"{NS}title", f"{NS}desc"])
        self.assertEqual(root.get("aria-labelledby"), "chart-title chart-desc")
        self.assertEqual(root.find(f"{NS}title").text,
                         "inductance against turns, one curve for each al, from tessaly-calc toroid")
        self.assertEqual(root.find(f"{NS}text[@class='command']").text,
                         "tessaly-calc " + " ".join(CASES[3]) + " --format svg")
        legend = [t.text for t in root.find(f"{NS}g[@class='legend']").findall(f"{NS}text")]
        self.assertEqual(legend, ["al (\u00b5H per 100 turns):", "20", "49", "80"])
        strokes_ = root.find(f"{NS}g[@class='legend']").findall(f"{NS}path")
        curves = root.findall(f".//{NS}path[@class='curve']")
        self.assertEqual([p.get("stroke") for p in strokes_], [p.get("stroke") for p in curves])
        self.assertEqual(len(set(p.get("stroke") for p in curves)), 3)
        self.assertEqual(self.drawn[CASES.index(LIST)].root.find(f"{NS}desc").text,
                         "A chart of 4 points: al from 10 to 80 \u00b5H per 100 turns, on a log scale. "
                         "turns from 35.355339 to 100.000000.")

    def test_axes_name_their_units_in_symbols(self):
        # each chart's x axis, then its panels' headings
        expected = {
            0: ["turns, log scale", "inductance (\u00b5H), log scale"],
            3: ["turns", "inductance (\u00b5H)"],
            7: ["frequency (MHz)", "capacitance (pF)"],
            8: ["frequency (kHz)", "quarter-wave (ft)", "half-wave (ft)", "full-wave (ft)"],
            9: ["temperature (\u00b0C)", "resistance (\u03a9), log scale"],
            10: ["al (\u00b5H per 100 turns), log scale", "turns"],
            11: ["frequency (MHz), log scale", "reactance (\u03a9), log scale"],
        }
        for case, headings in expected.items():
            with self.subTest(arguments=CASES[case]):
                root = self.drawn[case].root
                x = root.findall(f"{NS}text[@font-weight='bold']")[-1].text
                panels = [t.text for t in root.findall(f".//{NS}text[@class='heading']")]
                self.assertEqual([x] + panels, headings)

    def test_no_text_touches_another(self):
        """Each text's box, from its anchor, its length and the font's
        12 pixels (7 a character, 7.2 in monospace), clear of every other
        text's and inside the picture."""
        def box(element, inherited):
            x, y = float(element.get("x")), float(element.get("y"))
            text = element.text or ""
            width = len(text) * (7.2 if "monospace" in inherited else 7)
            left = {"middle": x - width / 2, "end": x - width}.get(element.get("text-anchor"), x)
            return left, y - 11, left + width, y + 3

        for drawn, arguments in zip(self.drawn, CASES):
            with self.subTest(arguments=arguments):
                boxes = []
                for parent in drawn.root.iter():
                    for element in parent.findall(f"{NS}text"):
                        boxes.append((box(element, element.get("font-family", "")), element.text))
                width, height = float(drawn.root.get("width")), float(drawn.root.get("height"))
                for i, (a, text) in enumerate(boxes):
                    self.assertTrue(a[0] >= 0 and a[1] >= 0 and a[2] <= width and a[3] <= height, text)
                    for b, other in boxes[i + 1:]:
                        apart = a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1]
                        self.assertTrue(apart, (text, other))

    def test_same_input_same_bytes(self):
        for arguments in [COIL, GAPS]:
            first, second = run(arguments + ["--format", "svg"]), run(arguments + ["--format", "svg"])
            self.assertEqual(first.stdout, second.stdout)


class Hostile(unittest.TestCase):
    def test_typed_text_is_escaped(self):
        typed = b"2<&\"'\x01\x1b[31m\xc3\xa9\xff]]>\xc2\x9b\xe2\x80\xae\xef\xbf\xbe"
        result = subprocess.run([CALC.encode(), b"air-inductor", b"--diameter", typed, b"--length", b"3", b"--sweep",
                                 b"turns=1:5:1", b"--format", b"svg"], capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        root = ET.fromstring(result.stdout)
        command = root.find(f"{NS}text[@class='command']").text
        self.assertIn("--diameter '2<&\"'\\''\ufffd\ufffd[31m\u00e9\ufffd]]>\ufffd\ufffd\ufffd'", command)
        self.assertNotIn(b"\x1b", result.stdout)


class Large(unittest.TestCase):
    """More points than pixel columns: each column drawn from its first, last,
    lowest and highest, so the file stays small and the curve the same."""

    @staticmethod
    def zigzag():
        """Points that go back and forth inside pixel columns where the curve
        is steep, away from the columns' edges, and one far out that makes
        the axis 0 to 100: a column's lowest and highest are not its first
        and last."""
        width = 100 / 640
        points = [(column + offset) * width for column in range(7, 26) for offset in (0.1, 0.9, 0.3, 0.7, 0.5)]
        return ",".join(f"{x:.5f}" for x in points) + ",100"

    def test_a_column_keeps_its_extremes(self):
        for sweep in ["capacitance=1:200000:1", "capacitance=" + self.zigzag()]:
            with self.subTest(sweep=sweep[:40]):
                self.column_keeps_its_extremes(["resonance", "--inductance", "10", "--sweep", sweep,
                                                "--x-scale", "linear"])

    def column_keeps_its_extremes(self, arguments):
        result = run(arguments + ["--format", "svg"])
        self.assertLess(len(result.stdout), 100_000)
        root = ET.fromstring(result.stdout)
        panel = root.find(f"{NS}g[@class='panel']")
        self.assertEqual(panel.get("data-x-from"), "0")
        to_x, to_y = Axis(panel, "x", "left", "right"), Axis(panel, "y", "bottom", "top")
        table = list(csv.reader(io.StringIO(run(arguments[:-2] + ["--format", "csv"]).stdout.decode())))[1:]
        rows = [(to_x(float(r[2])), to_y(float(r[0]))) for r in table]
        left = float(panel.get("data-x-left"))
        columns = {}
        for px, py in rows:
            columns.setdefault(min(int(px - left), 639), []).append((px, py))
        (stroke,) = strokes(panel.find(f"{NS}path[@class='curve']").get("d"))
        kept = set()
        for points in columns.values():
            ys = [py for _, py in points]
            kept |= {points[0], points[-1], points[ys.index(min(ys))], points[ys.index(max(ys))]}
        kept = sorted(kept)
        self.assertLessEqual(len(stroke), len(kept))

        def near(point, among):
            start = bisect.bisect_left(among, (point[0] - 0.5, -math.inf))
            return any(abs(x - point[0]) <= 0.5 and abs(y - point[1]) <= 0.5
                       for x, y in among[start:bisect.bisect_right(among, (point[0] + 0.5, math.inf))])

        # every point drawn is a kept row of its column, and every kept row is drawn
        for point in stroke:
            self.assertTrue(near(point, kept), point)
        drawn = sorted(stroke)
        for point in kept:
            self.assertTrue(near(point, drawn), point)


class Refused(unittest.TestCase):
    CASES = [
        (["toroid", "--inductance", "10", "--format", "svg"], "--format svg draws a sweep"),
        (["toroid", "--inductance", "10", "--sweep", "al=1:5:1", "--x-scale", "log"], "--x-scale is for --format svg"),
        (["toroid", "--inductance", "10", "--sweep", "al=1:5:1", "--format", "svg", "--y-scale", "ln"],
         "unknown scale 'ln' for --y-scale; use linear, log or auto"),
        (["toroid", "--inductance", "10", "--sweep", "al=0:5:1", "--format", "svg", "--x-scale", "log"],
         "--x-scale log needs points above zero"),
        (["toroid", "--compute", "inductance", "--sweep", "turns=1:5:1", "--sweep", "al=1:13:1", "--format", "svg"],
         "a chart draws at most 12 curves, and the second sweep has 13 points"),
        (["batch", "--format", "svg"], "--format svg draws one sweep, not a batch"),
        (["resonance", "--inductance", "10", "--sweep", "capacitance=1,1e400", "--format", "svg"],
         "cannot draw the point 1e400: a chart draws from 1e-300 to 1e300"),
    ]
    # the low end, read as the table reads it: what is refused and what is drawn
    LOW = [
        ("1e-301,1,2", [], "cannot draw the point 1e-301: a chart draws from 1e-300 to 1e300"),
        ("1e-310,1,2", [], "cannot draw the point 1e-310: a chart draws from 1e-300 to 1e300"),
        ("1e-400,1,2", [], "cannot draw the point 1e-400: a chart draws from 1e-300 to 1e300"),
        ("-0.0000000001e-299,1", [], "cannot draw the point -0.0000000001e-299: a chart draws from 1e-300 to 1e300"),
        ("1,1.0000000001e300", [], "cannot draw the point 1.0000000001e300: a chart draws from 1e-300 to 1e300"),
        ("1e-310,1,2", ["--x-scale", "log"], "cannot draw the point 1e-310: a chart draws from 1e-300 to 1e300"),
        ("0,1,2", ["--x-scale", "log"], "--x-scale log needs points above zero, and the sweep of frequency has "
         "one at or below it"),
        ("1e-300,1,2", [], "A chart of 3 points: frequency from 1e-300 to 2 kHz, on a log scale."),
        ("0.1e-299,1,2", ["--x-scale", "log"], "A chart of 3 points: frequency from 0.1e-299 to 2 kHz, on a log scale."),
        ("0,0.00000e-999,2", [], "A chart of 3 points: frequency from 0 to 2 kHz."),
        ("1,1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", [],
         "A chart of 2 points: frequency from 1 to 1e300 kHz, on a log scale."),
    ]

    def test_the_low_end(self):
        for points, scale, message in self.LOW:
            with self.subTest(points=points[:20], scale=scale):
                result = run(["inductive-reactance", "--inductance", "10", "--frequency-unit", "kHz", "--sweep",
                              "frequency=" + points, *scale, "--format", "svg"])
                if message.startswith("A chart"):
                    self.assertIn(result.returncode, (0, 1), result.stderr)  # 1: a point gave a message
                    self.assertTrue(ET.fromstring(result.stdout).find(f"{NS}desc").text.startswith(message))
                else:
                    self.assertEqual((result.returncode, result.stdout), (2, b""))
                    self.assertIn(message, result.stderr.decode())

    def test_usage_errors(self):
        for arguments, message in self.CASES:
            with self.subTest(arguments=arguments):
                result = run(arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn(message, result.stderr.decode())


if __name__ == "__main__":
    unittest.main()
