#!/usr/bin/env python3
"""The layer check on small trees: it must catch what the real tree must never do."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")

TABLE = """# Architecture

| floor | folders | may include |
|---|---|---|
| engine | `engine/` | — |
| core | `src/core/` | engine |
| ui | `src/ui/`, `src/main.cpp` | engine, core |

| from | to | why |
|---|---|---|
| `src/core/factory/` | `src/ui/` | the factory builds views |
"""


class CheckLayers(unittest.TestCase):
    def run_check(self, files, table=TABLE):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "docs"))
            with open(os.path.join(root, "docs", "ARCHITECTURE.md"), "w") as doc:
                doc.write(table)
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as source:
                    source.write(text)
            done = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
            return done.returncode, done.stdout + done.stderr

    def test_downward_includes_pass(self):
        code, out = self.run_check({
            "engine/a/A.h": '#pragma once\n#include <vector>\n',
            "src/core/B.h": '#include "engine/a/A.h"\n',
            "src/ui/C.cpp": '#include "core/B.h"\n#include "C.h"\n',
            "src/ui/C.h": "",
            "src/main.cpp": '#include "ui/C.h"\n',
        })
        self.assertEqual(code, 0, out)

    def test_each_forbidden_include_is_named_with_file_and_line(self):
        cases = [
            ("upward in game code", {"src/core/B.h": '\n#include "ui/C.h"\n', "src/ui/C.h": ""},
             'src/core/B.h:2: floor "core" may not include floor "ui": ui/C.h'),
            ("engine reaching into the game by a relative path", {"engine/A.h": '#include "../src/core/B.h"\n', "src/core/B.h": ""},
             'engine/A.h:1: floor "engine" may not include game code: ../src/core/B.h'),
            ("angle brackets are found too", {"src/core/B.h": "#include <ui/C.h>\n", "src/ui/C.h": ""},
             'src/core/B.h:1: floor "core" may not include floor "ui": ui/C.h'),
            ("a folder without a floor", {"src/shop/D.h": '#include "core/B.h"\n', "src/core/B.h": ""},
             "src/shop/: this folder is on no floor"),
            ("an include that is no file", {"src/core/B.h": '#include "core/Missing.h"\n'},
             '"core/Missing.h" is not a file of the repository'),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                code, out = self.run_check(files)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_an_exception_allows_only_its_own_folder(self):
        files = {"src/core/factory/F.cpp": '#include "ui/C.h"\n', "src/ui/C.h": ""}
        self.assertEqual(self.run_check(files)[0], 0)
        files["src/core/G.cpp"] = '#include "ui/C.h"\n'
        code, out = self.run_check(files)
        self.assertEqual(code, 1, out)
        self.assertIn("src/core/G.cpp:1:", out)
        self.assertNotIn("F.cpp", out)

    def test_a_broken_table_is_reported_not_passed(self):
        cases = [
            ("no floors table", "# nothing here\n", "no table with the columns | floor | folders | may include |"),
            ("unknown floor", TABLE.replace("engine, core |", "engine, kore |"), 'may include "kore", which is no floor'),
            ("exception without reason", TABLE.replace("the factory builds views", ""), "every exception needs a reason"),
        ]
        for name, table, expected in cases:
            with self.subTest(name):
                code, out = self.run_check({"src/core/B.h": ""}, table)
                self.assertEqual(code, 2, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
