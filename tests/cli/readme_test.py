"""The README's tessaly-calc examples, and those of docs/tessaly-calc.md, run
as written: each "$ " line in their indented blocks, with the lines below it
as what it prints. The set-up lines (cmake, export PATH) are what this test's
build already did. The examples run in a folder of their own, and a chart one
writes into its docs/ must be the one the README shows (tools/charts.sh makes
them again). The README's install commands must be ones the package tests
run, so that a renamed package cannot leave one broken."""
import os
import re
import subprocess
import tempfile
import unittest

CALC = os.environ["TESSALY_CALC"]
TOP = os.path.join(os.path.dirname(__file__), "..", "..")
README = os.path.join(TOP, "README.md")


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def examples():
    readme = re.search(r"^## tessaly-calc.*?(?=^## )", read(README), re.M | re.S).group(0)
    found = []
    for text in [readme, read(os.path.join(TOP, "docs", "tessaly-calc.md"))]:
        for line in text.splitlines():
            if line.startswith("    $ "):
                found.append((line[6:], []))
            elif line.startswith("    ") and found and found[-1]:
                found[-1][1].append(line[4:])
            elif found and not line.startswith("    "):
                found.append(None)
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
                        open(os.path.join(TOP, "docs", name), "rb") as committed:
                    self.assertTrue(new.read() == committed.read(), f"docs/{name} is not current: bash tools/charts.sh")

    def test_install_commands_are_the_package_tests(self):
        installs = re.findall(r"^ +(apt-get install .*\.deb)$", read(README), re.M)
        self.assertTrue(installs)
        tested = re.search(r"^readme_installs\(\) \{\n    cat <<'COMMANDS'\n(.*?)^COMMANDS$",
                           read(os.path.join(TOP, "tests", "package", "package_test.sh")), re.M | re.S)
        self.assertIsNotNone(tested, "no readme_installs table in tests/package/package_test.sh")
        self.assertEqual(sorted(set(installs)), sorted(set(tested.group(1).splitlines())))


if __name__ == "__main__":
    unittest.main()
