"""The manual page and the bash completion that cmake --install puts in
place: made from the tables --help prints, rendered by man without a
warning, and completing the commands, options, quantities and units."""
import json
import os
import re
import subprocess
import tempfile
import unittest

CALC = os.environ["TESSALY_CALC"]
BUILD = os.environ["TESSALY_BUILD"]


def page_commands():
    """tessaly-calc's command for each calculator page, from the page descriptions."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "pages.json")
        subprocess.run([os.environ["TESSALY_PAGES"], "0", path], check=True)
        with open(path, encoding="utf-8") as file:
            return [page["command"] for page in json.load(file)]


COMMANDS = page_commands()


def calc(*arguments):
    return subprocess.run([CALC, *arguments], capture_output=True, text=True, check=True).stdout


def help_options(command):
    """Every option and every unit a command's --help lists."""
    text = calc(command, "--help")
    options = set(re.findall(r"^  (--[a-z0-9-]+)", text, re.M))
    units = set(re.findall(r"^      (\S+)", text, re.M))
    return options, units


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.TemporaryDirectory()
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.root.name], check=True, capture_output=True)
        cls.manual = os.path.join(cls.root.name, "share/man/man1/tessaly-calc.1")
        cls.completion = os.path.join(cls.root.name, "share/bash-completion/completions/tessaly-calc")

    @classmethod
    def tearDownClass(cls):
        cls.root.cleanup()

    def test_the_installed_paths(self):
        binary = os.path.join(self.root.name, "bin/tessaly-calc")
        self.assertTrue(os.access(binary, os.X_OK))
        self.assertEqual(subprocess.run([binary, "--version"], capture_output=True, text=True).stdout,
                         calc("--version"))
        self.assertTrue(os.path.isfile(self.manual))
        self.assertTrue(os.path.isfile(self.completion))

    def test_man_renders_the_page_without_warnings(self):
        result = subprocess.run(["man", "--warnings", "-l", self.manual], capture_output=True, text=True,
                                env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8"))
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, "")
        page = result.stdout
        for section in ["NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "OPTIONS", "SWEEPS", "OUTPUT", "BATCH",
                        "EXIT STATUS", "EXAMPLES"]:
            self.assertRegex(page, rf"\n{section}\n")
        self.assertIn(calc("--version").split()[1], page)
        for command in COMMANDS:
            options, units = help_options(command)
            for word in [command] + sorted(options) + sorted(units):
                self.assertIn(word, page)

    def completions(self, *words):
        script = (f'source "{self.completion}"; COMP_WORDS=(tessaly-calc "$@"); COMP_CWORD=$(($# )); '
                  '_tessaly_calc; printf "%s\\n" "${COMPREPLY[@]}"')
        result = subprocess.run(["bash", "-c", script, "bash", *words], capture_output=True, text=True, check=True)
        return set(result.stdout.split())

    def test_completion(self):
        self.assertEqual(self.completions(""), set(COMMANDS) | {"batch", "--help", "--version"})
        self.assertEqual(self.completions("t"), {"toroid", "thermistor"})
        self.assertEqual(self.completions("batch", "--"), {"--format", "--help"})
        self.assertEqual(self.completions("resonance", "--format", ""), {"text", "csv", "json", "svg"})
        self.assertEqual(self.completions("batch", "--format", ""), {"text", "csv", "json"})
        self.assertEqual(self.completions("resonance", "--y-scale", ""), {"linear", "log", "auto"})
        self.assertEqual(self.completions("toroid", "--compute", ""), {"turns", "inductance", "al"})
        self.assertEqual(self.completions("toroid", "--sweep", ""), {"turns=", "inductance=", "al="})
        self.assertEqual(self.completions("toroid", "--turns", ""), set())
        for command in COMMANDS:
            with self.subTest(command=command):
                options, units = help_options(command)
                self.assertEqual(self.completions(command, "--"), options | {"--help"})
                offered = set()
                for option in options:
                    if option.endswith("-unit"):
                        offered |= self.completions(command, option, "")
                self.assertEqual(offered, units)


if __name__ == "__main__":
    unittest.main()
