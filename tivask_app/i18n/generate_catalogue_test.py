#!/usr/bin/env python3
"""The generator refuses faulty catalogues and writes a good one."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "generate_catalogue.py")
HEADER = "key\ten-US\tzh-CN\tzh-TW\tfr-FR\tde-DE\tes-ES\tpt-BR\tit-IT\tru-RU\tja-JP\tko-KR\n"


def run(rows, header=HEADER):
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "catalogue.tsv")
        with open(source, "w", encoding="utf-8") as f:
            f.write("# comment\n" + header + "".join(r + "\n" for r in rows))
        result = subprocess.run([sys.executable, GENERATOR, source, os.path.join(tmp, "out")],
                                capture_output=True, text=True)
        written = sorted(os.listdir(os.path.join(tmp, "out"))) if result.returncode == 0 else []
        return result.returncode, result.stderr, written


class GeneratorTest(unittest.TestCase):
    def test_good_catalogue_generates_both_files(self):
        code, err, written = run(["common.cancel\tCancel\t取消\t\tAnnuler",
                                  "files.delete.title\tDelete {name}?\t删除 {name}？"])
        self.assertEqual(code, 0, err)
        self.assertEqual(written, ["catalogue_generated.cpp", "catalogue_generated.h"])

    def test_faults_fail_with_their_line(self):
        cases = [
            (["common.x\tDelete {name}?\t删除 {nom}？"], ":3: common.x [zh-CN]: placeholders"),
            (["common.x\tDelete {name}?\t\t\t{name} {name}"], "placeholders ['name', 'name']"),
            (["common.x\t"], ":3: common.x: empty English text"),
            (["Common.x\tText"], "malformed key 'Common.x'"),
            (["common\tText"], "malformed key 'common'"),
            (["a.b.c.d.e\tText long"], "malformed key"),
            (["common.1x\tText"], "malformed key"),
            (["common.x\tA\tB"], "text of 1 bytes"),
            (["common.x\t" + "x" * 509], "text of 509 bytes, allowed 2 to 508"),
            (["common.x\tText\t" + "字" * 172], "text of 516 bytes, allowed 2 to 513"),
            (["common.x\tText\tone\ttwo\tthree\tfour\tfive\tsix\tseven\teight\tnine\tten\televen"],
             "13 columns"),
            (["common.b\tText", "common.a\tText"], "out of byte order"),
            (["common.a\tText", "common.a\tOther"], "duplicate key"),
            (["common.a\t Text"], "leading or trailing white space"),
        ]
        for rows, message in cases:
            code, err, _ = run(rows)
            self.assertEqual(code, 1, rows)
            self.assertIn(message, err, rows)

    def test_wrong_header_is_refused(self):
        code, err, _ = run(["common.a\tText"], header="key\ten-US\tzh-CN\n")
        self.assertEqual(code, 1)
        self.assertIn("header must be", err)


if __name__ == "__main__":
    unittest.main()
