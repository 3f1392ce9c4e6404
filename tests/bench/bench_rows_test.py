#!/usr/bin/env python3
"""The benchmarks' rows, not their times: each bench program run twice with
--quick, as tools/bench.sh runs it, its lines gathered by bench/rows.awk,
and the Markdown rows checked against the table below: every measure there,
no other, each with its two runs, numbers where numbers belong; and a
build's output compared with itself is the same bytes.

Usage: bench_rows_test.py ROWS_AWK native NUMBER_BENCH CLI_BENCH TESSALY_CALC MIXED_INPUT
       bench_rows_test.py ROWS_AWK win32 WINE_RUN NUMBER_BENCH STARTUP_BENCH TAB_SWITCH_BENCH
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

PAGES = ["Resonance", "Capacitive Reactance", "Inductive Reactance", "Wavelength", "Inductors (Air)",
         "Toroids", "Thermistors"]
LOOPS = ["results summed", "results stored to an array", "each call waiting on the last"]


def number_rows(build, library, snprintf, others=()):
    """The rows of number_bench: (measure, ours, theirs); theirs None for a figure alone."""
    rows = []
    for lib in (library,) + tuple(others):
        rows += [("scan one typed field, " + build, "ScanNumber", lib + " strtof" if lib == library else lib + " strtod"),
                 ("scan one field with a far exponent, " + build, "ScanNumber",
                  lib + " strtof" if lib == library else lib + " strtod"),
                 ("format one result with %f, " + build, "FormatText",
                  lib + " snprintf" if lib == library else lib + " _snprintf")]
    rows += [("OK on the %s page (read, compute, format, write), %s" % (page, build), "the whole OK",
              "one %s %%f" % snprintf) for page in PAGES]
    rows += exp_log_rows(build, (library,) + tuple(others))
    return rows


def exp_log_rows(build, libraries):
    rows = []
    for lib in libraries:
        for what, ours, theirs in (("e^x of a thermistor exponent", "ExpRounded", lib + " exp"),
                                   ("ln x of a resistance ratio", "LnRounded", lib + " log")):
            rows += [("%s, %s, %s" % (what, loop, build), ours, theirs) for loop in LOOPS]
    rows += [("the loop alone, %s, %s" % (loop, build), "a call giving back its argument", None) for loop in LOOPS]
    return rows


def cli_rows(units):
    rows = [("computations per second, the seven calculators in turn", "tessaly-calc batch of 2,000 lines",
             "one tessaly-calc process each"),
            ("batch lines per second, a mixed batch of 1,000 lines", "this", "that"),
            ("batch lines per second, the seven calculators in turn, 2,000 lines", "this", "that")]
    rows += [("sweep points per second, 10,000 points, --format " + f, "this", "that") for f in ("text", "csv", "json")]
    if units:
        rows += [("resonance computations per second, one process each", "tessaly-calc", "GNU units"),
                 ("resonance computations per second, 1,000 on one standard input", "tessaly-calc batch",
                  "GNU units --terse")]
    return rows


def gather(rows_awk, unit, commands):
    """Runs each command twice and gives the Markdown rows rows.awk makes of their lines."""
    lines = ""
    for command in commands:
        for _ in range(2):
            run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=600)
            if run.returncode != 0:
                sys.exit("%s failed (%d): %s" % (" ".join(command), run.returncode, run.stderr))
            lines += run.stdout
    with tempfile.NamedTemporaryFile("r") as results:
        made = subprocess.run(["awk", "-v", "unit=" + unit, "-v", "digits=" + ("0" if unit == "/s" else "1"),
                               "-v", "results=" + results.name, "-f", rows_awk],
                              input=lines, stdout=subprocess.PIPE, text=True, check=True).stdout
        kept = results.read()
    return made, kept


VALUE = r"[0-9][0-9,]*(\.[0-9]+)?( to [0-9][0-9,]*(\.[0-9]+)?)?"


def check(made, kept, unit, expected, notes=()):
    """The rows made against the expected, and the notes (lines passed through) that begin as given."""
    failures = []
    found = []
    passed = [line[4:] for line in made.splitlines() if line.startswith("    ")]
    for note in notes:
        if len([line for line in passed if line.startswith(note)]) != 1:
            failures.append("not one note beginning %r among %r" % (note, passed))
    for line in made.splitlines():
        if line.startswith("    ") or not line:
            continue
        if not line.startswith("|"):
            failures.append("a line that is not a row: %r" % line)
            continue
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if len(cells) != 5:
            failures.append("not five cells: %r" % line)
            continue
        measure, ours, theirs, ratio, runs = cells
        match = re.fullmatch(r"(.+?) (%s) %s" % (VALUE, re.escape(unit)), ours)
        if not match:
            failures.append("no value in %r" % line)
            continue
        side = match.group(1)
        if theirs:
            other = re.fullmatch(r"(.+?) (%s) %s" % (VALUE, re.escape(unit)), theirs)
            if not other or not re.fullmatch(VALUE, ratio):
                failures.append("no value or ratio in %r" % line)
                continue
            found.append((measure, side, other.group(1)))
        else:
            if ratio:
                failures.append("a ratio for a figure alone: %r" % line)
            found.append((measure, side, None))
        if runs != "2":
            failures.append("%s runs where 2 were made: %r" % (runs, line))
    for row in expected:
        if row not in found:
            failures.append("missing row %r" % (row,))
    for row in found:
        if row not in expected:
            failures.append("unexpected row %r" % (row,))
    if len(kept.splitlines()) != len(found):
        failures.append("%d rows kept for the targets, %d shown" % (len(kept.splitlines()), len(found)))
    return failures


def main():
    rows_awk, host = sys.argv[1], sys.argv[2]
    failures = []
    if host == "native":
        number_bench, cli_bench, calc, mixed_input = sys.argv[3:7]
        build = "native " + os.uname().machine
        failures += check(*gather(rows_awk, "ns", [[number_bench, "--quick", build]]), "ns",
                          number_rows(build, "glibc", "glibc snprintf"))
        failures += check(*gather(rows_awk, "ns", [[number_bench, "--quick", "--exp-log", build]]), "ns",
                          exp_log_rows(build, ("glibc",)))
        units = shutil.which("units")
        mixed = tempfile.NamedTemporaryFile("w")
        subprocess.run([mixed_input, "1000"], stdout=mixed, check=True)
        commands = [[cli_bench, "--quick", "processes", calc],
                    [cli_bench, "--quick", "compare", mixed.name, calc, "this", calc, "that"]]
        if units:
            commands.append([cli_bench, "--quick", "units", calc, units])
        else:
            print("GNU units is not installed: its rows are not checked")
        failures += check(*gather(rows_awk, "/s", commands), "/s", cli_rows(units),
                          ["output against that: mixed batch the same bytes; seven commands the same bytes; "
                           "--format text the same bytes; --format csv the same bytes; --format json the same bytes"])
        failures += check(*gather(rows_awk, "MB", [[cli_bench, "--quick", "memory", calc, "this", calc, "that"]]),
                          "MB", [("peak memory of a 10,000-point sweep, --format csv", "this", "that")])
        measure = "10,000 sweep points"
        failures += check(*gather(rows_awk, "/s", [[cli_bench, "--quick", "chart", calc]]), "/s",
                          [("points per second, %s drawn and tabled" % measure, "--format svg", "--format csv")])
        failures += check(*gather(rows_awk, "kB", [[cli_bench, "--quick", "chart-size", calc]]), "kB",
                          [("kilobytes written, " + measure, "--format svg", "--format csv")])
    elif host == "win32":
        wine_run, number_bench, startup_bench, tab_switch_bench = sys.argv[3:7]
        build = "32-bit, Wine"
        failures += check(*gather(rows_awk, "ns", [[wine_run, number_bench, "--quick", build]]), "ns",
                          number_rows(build, "mingw-w64", "msvcrt _snprintf", ("msvcrt",)))
        failures += check(*gather(rows_awk, "ms", [[wine_run, startup_bench, "1"]]), "ms",
                          [("start-up to the first paint done, warm, medians of 1 starts", "tessaly.exe", floor)
                           for floor in ("bare_tabs.exe", "bare_dialog.exe")])
        failures += check(*gather(rows_awk, "ms", [[wine_run, tab_switch_bench, "1"]]), "ms",
                          [("tab switch, medians of 24 switches", "tessaly.exe's own", floor)
                           for floor in ("CreateDialogIndirectParam + DestroyWindow", "the same, placed and shown",
                                         "the same, with the tab selection moved")])
    else:
        sys.exit(__doc__)
    for failure in failures:
        print("FAILED: " + failure)
    print("bench rows: %s" % ("FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
