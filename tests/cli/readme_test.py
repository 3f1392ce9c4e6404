"""The README's tessaly-calc examples, run as written: each "$ " line in the
section's indented blocks, with the lines below it as what it prints. The
set-up lines (cmake, export PATH) are what this test's build already did.
The examples run in a folder of their own, and a chart one writes into its
docs/ must be the one the README shows (tools/charts.sh makes them again)."""
import os
import re
import subprocess
import tempfile
import unittest

CALC = os.environ["TESSALY_CALC"]
README = os.path.join(os.path.dirname(__file__), "..", "..", "README.md")


def examples():
    text = open(README, encoding="utf-8").read()
    section = re.search(r"^## tessaly-calc.*?(?=^## )", text, re.M | re.S).group(0)
    found = []
    for line in section.splitlines():
        if line.startswith("    $ "):
            found.append((line[6:], []))
        elif line.startswith("    ") and found:
            found[-1][1].append(line[4:])
        elif found and not line.startswith("    "):
            found.append(None)
    return [example for example in found if example]


def is_standard_error(line):
    return line.startswith("tessaly-calc: ") or line.startswith("Try '")


class Readme(unittest.TestCase):
    def test_examples_print_what_the_readme_shows(self):
        cases = [(command, shown) for command, shown in examples()
                 if not command.startswith(("cmake ", "export "))]
        self.assertGreater(len(cases), 10)
        path = os.path.dirname(CALC) + os.pathsep + os.environ["PATH"]
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        os.mkdir(os.path.join(folder.name, "docs"))
        for command, shown in cases:
            with self.subTest(command=command):
                result = subprocess.run(["bash", "-c", command], capture_output=True, timeout=60,
                                        cwd=folder.name, env=dict(os.environ, PATH=path))
                out = result.stdout.decode().replace("\r\n", "\n").splitlines()
                err = result.stderr.decode().splitlines()
                self.assertEqual(out, [line for line in shown if not is_standard_error(line)])
                self.assertEqual(err, [line for line in shown if is_standard_error(line)])
        made = sorted(os.listdir(os.path.join(folder.name, "docs")))
        self.assertTrue(made)
        for name in made:
            with self.subTest(chart=name):
                with open(os.path.join(folder.name, "docs", name), "rb") as new, \
                        open(os.path.join(os.path.dirname(README), "docs", name), "rb") as committed:
                    self.assertTrue(new.read() == committed.read(), f"docs/{name} is not current: bash tools/charts.sh")


if __name__ == "__main__":
    unittest.main()
