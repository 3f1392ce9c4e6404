"""tessaly-calc as a process, for what a script sees: standard output lost
to a full disk, a closed descriptor or a reader that went away, the formats
read back by Python's own csv and json modules, sweeps and batch runs."""
import csv
import io
import json
import os
import subprocess
import sys
import unittest

CALC = os.environ.get("TESSALY_CALC", "tessaly-calc")

RESONANCE = ["resonance", "--inductance", "10", "--capacitance", "100"]


def run(arguments, stdin=None, **streams):
    return subprocess.run([CALC] + arguments, input=stdin, capture_output=not streams,
                          text=True, timeout=60, **streams)


class LostOutput(unittest.TestCase):
    """Whatever was to be written and could not be is an error, never success."""

    COMMANDS = [RESONANCE, ["--help"], ["--version"], ["resonance", "--help"],
                ["toroid", "--inductance", "110", "--al", "1.1"]]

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


if __name__ == "__main__":
    unittest.main()
