#!/usr/bin/env python3
"""Tests of the split check on a small CTest folder of its own.

usage: check_test_split_test.py [<cmake> <ctest>]   (else the ones on the search path)

The test program of the folder is a script that lists its tests as a gtest program does, by the
filter on its command line, so that the check meets the entries as CTest runs them.
"""

import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parent / "check_test_split.cmake"
CMAKE = sys.argv[1] if len(sys.argv) > 2 else shutil.which("cmake")
CTEST = sys.argv[2] if len(sys.argv) > 2 else shutil.which("ctest")

# A gtest program of five tests, one of them parameterised, that lists those its filter takes.
PROGRAM = textwrap.dedent("""\
    #!/bin/bash
    set -f
    tests=(Read.Image Read.All Write.One Write.All Walk/Text.Window/German)
    spec=${GTEST_FILTER:-*}
    list=0
    for a in "$@"; do
        case $a in
        --gtest_filter=*) spec=${a#--gtest_filter=} ;;
        --gtest_list_tests) list=1 ;;
        esac
    done
    [ $list = 1 ] || exit 0
    positive=${spec%%-*}
    negative=
    [[ $spec == *-* ]] && negative=${spec#*-}
    matches() {
        local IFS=: p
        for p in $2; do [[ $1 == $p ]] && return 0; done
        return 1
    }
    suite=
    for t in "${tests[@]}"; do
        matches "$t" "${positive:-*}" && ! matches "$t" "$negative" || continue
        [ "${t%.*}" = "$suite" ] || { suite=${t%.*}; echo "$suite."; }
        [[ $t == Walk/* ]] && echo "  ${t##*.}  # GetParam() = German" || echo "  ${t##*.}"
    done
    """)


class SplitCheck(unittest.TestCase):
    def check(self, entries):
        """Runs the check on a CTest folder whose entries are (name, filter or None, properties)."""
        with tempfile.TemporaryDirectory() as temp:
            folder = Path(temp)
            program = folder / "suite_test"
            program.write_text(PROGRAM, encoding="utf-8")
            program.chmod(0o755)
            lines = []
            for name, gtest_filter, properties in entries:
                arguments = f' "--gtest_filter={gtest_filter}"' if gtest_filter is not None else ""
                lines.append(f'add_test([=[{name}]=] "{program}"{arguments})')
                if properties:
                    lines.append(f"set_tests_properties([=[{name}]=] PROPERTIES {properties})")
            # An entry of another program is no entry of the split.
            lines.append('add_test(other_test "/bin/true" "--gtest_filter=Read.*")')
            (folder / "CTestTestfile.cmake").write_text("\n".join(lines) + "\n", encoding="utf-8")
            run = subprocess.run(
                [CMAKE, f"-DPROGRAM={program}", "-DOTHERS=suite_test/others", f"-DTESTS={folder}",
                 f"-DCTEST={CTEST}", "-P", str(CHECK)],
                capture_output=True, text=True, check=False)
            return run.returncode, run.stdout + run.stderr

    def test_entries_as_ctest_runs_them(self):
        # The faults the check names, none when it passes.
        cases = [
            ("each test in one entry",
             [("suite_test/read", "Read.*", ""), ("suite_test/walk", "*/Text.*-Read.*", ""),
              ("suite_test/others", "-Read.*:*/Text.*", "")],
             []),
            ("others edited by hand runs a part's tests again",
             [("suite_test/read", "Read.*", ""), ("suite_test/others", "-Write.*", ""),
              ("suite_test/write", "Write.*", "")],
             ["Read.Image runs twice, the second time in suite_test/others",
              "Read.All runs twice, the second time in suite_test/others"]),
            ("an entry added beside the split",
             [("suite_test/read", "Read.*", ""), ("suite_test/others", "-Read.*", ""),
              ("suite_test_again", "Read.Image", "")],
             ["Read.Image runs twice, the second time in suite_test_again"]),
            ("an entry filtered by its environment",
             [("suite_test/read", "Read.*", ""),
              ("suite_test/others", None, "ENVIRONMENT GTEST_FILTER=Write.*:*/Text.*")],
             []),
            ("an entry whose environment runs a part's test again",
             [("suite_test/read", "Read.*", ""),
              ("suite_test/others", None, "ENVIRONMENT GTEST_FILTER=Read.All:Write.*:*/Text.*")],
             ["Read.All runs twice, the second time in suite_test/others"]),
            ("a disabled entry",
             [("suite_test/read", "Read.*", "DISABLED TRUE"), ("suite_test/others", "-Read.*", "")],
             ["Read.Image runs in no entry", "Read.All runs in no entry"]),
            ("a part whose filter matches no test",
             [("suite_test/read", "Reading.*", ""), ("suite_test/others", "-Reading.*", "")],
             ["suite_test/read runs no test"]),
        ]
        for name, entries, faults in cases:
            with self.subTest(name):
                code, output = self.check(entries)
                named = [line.strip() for line in output.splitlines() if " runs " in line]
                self.assertEqual(named, faults, output)
                self.assertEqual(code != 0, bool(faults), output)
                if not faults:
                    self.assertIn("5 tests, each in one entry", output)

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
