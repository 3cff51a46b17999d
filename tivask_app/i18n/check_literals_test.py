#!/usr/bin/env python3
"""The literal check lists English texts of translate_text calls that the
catalogue lacks, and nothing else."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_literals.py")
CATALOGUE = ("key\ten-US\tzh-CN\n"
             "common.cancel\tCancel\t取消\n"
             "common.quoted\tSay \"hi\"\n")

SOURCE = '''
auto a = translate_text(lang, "取消", "Cancel");
auto b = translate_text(language(),
                        "新的", "Brand new text");
auto c = translate_text(lang, "说", "Say \\"hi\\"");
auto d = translate_text(lang, "拼接的" "文本", "Joined " "text");
auto e = translate_text(lang, zh_variable, english_variable);
'''


class CheckLiteralsTest(unittest.TestCase):
    def test_lists_missing_english_texts_with_their_lines(self):
        with tempfile.TemporaryDirectory() as root:
            with open(os.path.join(root, "catalogue.tsv"), "w", encoding="utf-8") as f:
                f.write(CATALOGUE)
            os.makedirs(os.path.join(root, "module"))
            with open(os.path.join(root, "module", "view.cpp"), "w", encoding="utf-8") as f:
                f.write(SOURCE)
            # Tests may pass texts that are deliberately absent.
            with open(os.path.join(root, "module", "view_test.cpp"), "w", encoding="utf-8") as f:
                f.write('translate_text(lang, "无", "Absent on purpose");\n')
            result = subprocess.run([sys.executable, CHECK, os.path.join(root, "catalogue.tsv"), root],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout.splitlines(), [
                "module/view.cpp:3: 'Brand new text'",
                "module/view.cpp:6: 'Joined text'",
            ])

    def test_passes_when_every_text_is_known(self):
        with tempfile.TemporaryDirectory() as root:
            with open(os.path.join(root, "catalogue.tsv"), "w", encoding="utf-8") as f:
                f.write(CATALOGUE)
            with open(os.path.join(root, "view.cpp"), "w", encoding="utf-8") as f:
                f.write('translate_text(lang, "取消", "Cancel");\n')
            result = subprocess.run([sys.executable, CHECK, os.path.join(root, "catalogue.tsv"), root],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
