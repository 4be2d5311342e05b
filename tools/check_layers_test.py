#!/usr/bin/env python3
"""Tests of the layer check on small source trees of its own."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from check_layers import folder_cycles, widget_includes  # noqa: E402


def write(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class FolderCycles(unittest.TestCase):
    def cycles(self, files, ignored=()):
        with tempfile.TemporaryDirectory() as temp:
            root = Path(temp) / "ordavi"
            write(root, files)
            return folder_cycles(root, ignored)

    def test_a_loop_between_two_folders_is_named_with_its_includes(self):
        messages = self.cycles({
            "app/context.h": '#include "platform/port.h"\n',
            "app/start.cpp": '#include "app/context.h"\n#include "main/window.h"\n',
            "main/window.h": '#pragma once\n#include "app/context.h"\n',
            "platform/port.h": "#pragma once\n",
        })
        self.assertEqual(len(messages), 1)
        self.assertIn("folders that include each other: app, main", messages[0])
        self.assertIn("ordavi/app/start.cpp:2: main/window.h", messages[0])
        self.assertIn("ordavi/main/window.h:2: app/context.h", messages[0])
        self.assertNotIn("platform", messages[0])

    def test_layers_that_point_one_way_pass(self):
        self.assertEqual(self.cycles({
            "formats/list.h": '#include "app/tables.h"\n',
            "readout/read.cpp": '#include "formats/list.h"\n#include "app/tables.h"\n',
            "main/window.cpp": '#include "readout/read.h"\n#include "main/window.h"\n',
            "app/tables.h": "#pragma once\n",
        }), [])

    def test_tests_support_and_fixtures_may_reach_across(self):
        self.assertEqual(self.cycles({
            "app/context.h": "#pragma once\n",
            "main/window.cpp": '#include "app/context.h"\n',
            "app/context_test.cpp": '#include "main/window.h"\n',
            "app/app_test_support.h": '#include "main/window.h"\n',
            "app/decoder_fixture.h": '#include "main/window.h"\n',
        }), [])

    def test_a_loop_through_three_folders(self):
        messages = self.cycles({
            "link/a.cpp": '#include "image/b.h"\n',
            "image/b.cpp": '#include "readout/c.h"\n',
            "readout/c.cpp": '#include "link/a.h"\n',
        })
        self.assertEqual(len(messages), 1)
        self.assertIn("image -> readout -> link -> image", messages[0])

    def test_each_dialog_folder_is_a_folder_of_its_own(self):
        chain = {
            "dialogs/driving/a.cpp": '#include "dialogs/vehicle/b.h"\n',
            "dialogs/vehicle/b.cpp": '#include "main/c.h"\n',
        }
        self.assertEqual(self.cycles(chain), [])
        messages = self.cycles({**chain, "dialogs/vehicle/d.cpp": '#include "dialogs/driving/a.h"\n'})
        self.assertEqual(len(messages), 1)
        self.assertIn("dialogs/driving, dialogs/vehicle", messages[0])

    def test_an_ignored_file_makes_no_edge(self):
        files = {"app/main.cpp": '#include "main/w.h"\n', "main/w.cpp": '#include "app/c.h"\n'}
        self.assertEqual(len(self.cycles(files)), 1)
        self.assertEqual(self.cycles(files, ["app/main.cpp"]), [])


class WidgetFence(unittest.TestCase):
    """A tree with a core file, a window file and a stand-in Qt include folder."""

    def check(self, files, core_flags=""):
        with tempfile.TemporaryDirectory() as temp:
            temp = Path(temp)
            root = temp / "ordavi"
            write(root, files)
            qt = temp / "qt6"
            write(qt, {"QtWidgets/QLabel": "", "QtWidgets/qlabel.h": "", "QtWidgets/QDialog": "",
                       "QtCore/QString": ""})
            build = temp / "build"
            build.mkdir()

            def entry(target, source, flags):
                return {"directory": str(build), "file": str(root / source),
                        "command": f"c++ -I{root} -isystem {qt}/QtCore -isystem {qt} {flags} "
                                   f"-o CMakeFiles/{target}.dir/ordavi/{source}.o -c {root / source}"}

            commands = [entry("ordavi_core", "formats/list.cpp", core_flags),
                        entry("ordavi_windows", "main/window.cpp", f"-isystem {qt}/QtWidgets -DQT_WIDGETS_LIB")]
            (build / "compile_commands.json").write_text(json.dumps(commands), encoding="utf-8")
            return widget_includes(root, build / "compile_commands.json")

    def core(self, list_cpp, **extra):
        return {"formats/list.cpp": list_cpp, "main/window.cpp": "#include <QLabel>\n#include <QDialog>\n",
                **extra}

    def test_every_spelling_of_a_widgets_header_is_found(self):
        for include in ("<QLabel>", "<qlabel.h>", "<QtWidgets/QLabel>", "<QtWidgets/QtWidgets>", "<QAction>",
                        "<QtGui/QAction>"):
            with self.subTest(include=include):
                messages = self.check(self.core(f"#include <QString>\n#include {include}\n"))
                self.assertEqual(messages, [f"ordavi/formats/list.cpp:2: {include} is a Qt Widgets header "
                                            "in ordavi_core"])

    def test_a_header_of_ours_that_the_core_reaches_is_checked_too(self):
        messages = self.check(self.core('#include "formats/list.h"\n',
                                        **{"formats/list.h": '#include "app/shared.h"\n',
                                           "app/shared.h": "#pragma once\n#include <QDialog>\n"}))
        self.assertEqual(messages, ["ordavi/app/shared.h:2: <QDialog> is a Qt Widgets header in ordavi_core "
                                    "(reached from list.cpp)"])

    def test_a_clean_core_and_widgets_in_the_windows_pass(self):
        self.assertEqual(self.check(self.core("#include <QString>\n#include <QtCore/QObject>\n")), [])

    def test_the_core_compiled_with_the_widgets_include_path_fails(self):
        messages = self.check(self.core("#include <QString>\n"), core_flags="-isystem /x/qt6/QtWidgets")
        self.assertEqual(len(messages), 1)
        self.assertIn("ordavi_core compiles list.cpp with the Widgets include path", messages[0])


if __name__ == "__main__":
    unittest.main()
