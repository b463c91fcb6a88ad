#!/usr/bin/env python3
"""The generator's flag check: both sizes of every shipped flag show one design,
and a pair of two designs, planted in a folder of its own, fails."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate_country_info as generator  # noqa: E402

FLAGS = generator.FLAGS_DIR
TESTDATA = os.path.join(HERE, "testdata")


class FlagDesignTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def plant(self, name, source):
        shutil.copy(source, os.path.join(self.folder, name))

    def check_command(self, folder):
        return subprocess.run([sys.executable, os.path.join(HERE, "generate_country_info.py"), "check",
                               "--flags", folder], capture_output=True, text=True)

    def test_shipped_flags_show_one_design_each(self):
        self.assertEqual(generator.disagreeing_flags(FLAGS), [])

    def test_older_design_at_100_percent_fails(self):
        self.plant("ly.png", os.path.join(TESTDATA, "ly-1977.png"))
        self.plant("ly-@2x.png", os.path.join(FLAGS, "ly-@2x.png"))
        self.assertEqual(generator.disagreeing_flags(self.folder), ["LY"])
        result = self.check_command(self.folder)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("LY", result.stderr)
        os.remove(os.path.join(self.folder, "ly.png"))
        self.plant("ly.png", os.path.join(FLAGS, "ly.png"))
        self.assertEqual(self.check_command(self.folder).returncode, 0)

    def test_local_flag_beside_the_sovereigns_fails(self):
        self.plant("gp.png", os.path.join(TESTDATA, "gp-local.png"))
        self.plant("gp-@2x.png", os.path.join(FLAGS, "gp-@2x.png"))
        self.assertEqual(generator.disagreeing_flags(self.folder), ["GP"])

    def test_other_countrys_pixel_art_fails(self):
        # The pixel-art check is coarse: it tells a tricolour from a flag of
        # other colours, not every detail.
        self.plant("de.png", os.path.join(FLAGS, "fr.png"))
        self.plant("de-@2x.png", os.path.join(FLAGS, "de-@2x.png"))
        self.plant("fr.png", os.path.join(FLAGS, "fr.png"))
        self.plant("fr-@2x.png", os.path.join(FLAGS, "fr-@2x.png"))
        self.assertEqual(generator.disagreeing_flags(self.folder), ["DE"])

    def test_missing_size_fails(self):
        self.plant("ly-@2x.png", os.path.join(FLAGS, "ly-@2x.png"))
        self.assertEqual(generator.disagreeing_flags(self.folder), ["LY"])


if __name__ == "__main__":
    unittest.main()
