#!/usr/bin/env python3
"""scripts/check-translations.py on small .ts files: the faults it must
find, line for line, and none where there are none.

    check_translations_test.py LUPDATE
"""
import pathlib
import subprocess
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCRIPT = ROOT / "scripts" / "check-translations.py"
FIXTURES = ROOT / "tests" / "translations"
LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else "lupdate"

# arguments to the script, its exit code, what it prints
CASES = [
    ("complete", [FIXTURES / "complete.ts"], 0, ""),
    ("missing and lost arguments", [FIXTURES / "faults.ts"], 1,
     'faults.ts: TForm1: "Save" has no translation\n'
     'faults.ts: TForm1: "Exit" has no translation\n'
     'faults.ts: TForm1: "Sets every card of %1 to 0" lost %1 in "すべてのカードを 0 にします"\n'
     'faults.ts: TForm1: "%2 of %1 and %3" lost %2 in "%3 と %1"\n'
     'faults.ts: TForm1: "%n cards in %1" lost %1 in "%n 枚"\n'),
    ("a text new in the code", ["--lupdate", LUPDATE, "--sources", FIXTURES / "new_text",
                                FIXTURES / "new_text" / "deckedit_ja.ts"], 1,
     'deckedit_ja.ts: TForm1: "AI Randomdeck" has no translation\n'),
    ("the same file without lupdate", [FIXTURES / "new_text" / "deckedit_ja.ts"], 0, ""),
]


class CheckTranslationsTest(unittest.TestCase):
    def test_cases(self):
        for name, arguments, code, printed in CASES:
            with self.subTest(name):
                run = subprocess.run([sys.executable, SCRIPT, *map(str, arguments)], capture_output=True,
                                     text=True, encoding="utf-8")
                self.assertEqual(run.stdout, printed, run.stderr)
                self.assertEqual(run.returncode, code, run.stderr)

    def test_the_fixture_in_the_code_stays_untouched(self):
        before = (FIXTURES / "new_text" / "deckedit_ja.ts").read_bytes()
        subprocess.run([sys.executable, SCRIPT, "--lupdate", LUPDATE, "--sources", FIXTURES / "new_text",
                        FIXTURES / "new_text" / "deckedit_ja.ts"], capture_output=True)
        self.assertEqual((FIXTURES / "new_text" / "deckedit_ja.ts").read_bytes(), before)


if __name__ == "__main__":
    unittest.main()
