#!/usr/bin/env python3
"""The end of `./dev test`: the ten slowest tests and the time of the whole,
read from the output of a stand-in ctest."""

import os
import re
import stat
import subprocess
import tempfile
import unittest

DEV = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'dev')

# Twelve tests as ctest prints them, a failure and a time-out among them.
CTEST_OUTPUT = '''Test project /somewhere/build/test
      Start  1: tst_a
 1/12 Test  #1: tst_a ............................   Passed    0.52 sec
 2/12 Test  #2: tst_b ............................   Passed   12.00 sec
 3/12 Test  #3: tst_c ............................***Failed    3.21 sec
FAIL!  : TestC::broken() 'false' returned FALSE.
 4/12 Test  #4: tst_d ............................   Passed    1.00 sec
 5/12 Test  #5: tst_e ............................***Timeout 900.03 sec
 6/12 Test  #6: tst_f ............................   Passed    0.10 sec
 7/12 Test  #7: tst_g ............................   Passed   40.40 sec
 8/12 Test  #8: tst_h ............................   Passed    2.00 sec
 9/12 Test  #9: tst_i ............................   Passed    9.99 sec
10/12 Test #10: tst_j ............................   Passed  100.00 sec
11/12 Test #11: tst_k ............................   Passed    0.01 sec
12/12 Test #12: country_flag_designs .............   Passed    5.51 sec

83% tests passed, 2 tests failed out of 12
'''


class DevTestSummaryTest(unittest.TestCase):
    def run_tests(self, status):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, 'build', 'test'))
            os.makedirs(os.path.join(root, 'bin'))
            with open(os.path.join(root, 'ctest-output'), 'w') as out:
                out.write(CTEST_OUTPUT)
            ctest = os.path.join(root, 'bin', 'ctest')
            with open(ctest, 'w') as out:
                out.write('#!/bin/bash\necho "arguments: $*"\ncat "$STAND_IN/ctest-output"\n'
                          'exit "$CTEST_STATUS"\n')
            os.chmod(ctest, stat.S_IRWXU)
            environment = dict(os.environ, STAND_IN=root, CTEST_STATUS=str(status),
                               PATH=os.path.join(root, 'bin') + ':' + os.environ['PATH'])
            # The functions of the repository's ./dev, run in the stand-in's folder.
            script = ('set -euo pipefail\n'
                      'source <(sed -n \'/^[a-z_]*() {$/,/^}$/p\' "$0")\n'
                      'cd "$STAND_IN"\njobs=3\n'
                      'status=0\nrun_tests "$SECONDS" -R tst_ || status=$?\n'
                      'echo "status $status"\n')
            return subprocess.run(['bash', '-c', script, DEV], env=environment,
                                  capture_output=True, text=True)

    def test_the_slowest_ten_and_the_whole_time_end_the_run(self):
        for status in (0, 8):
            with self.subTest(status=status):
                run = self.run_tests(status)
                self.assertEqual(run.stderr, '')
                lines = run.stdout.splitlines()
                # ctest's own output comes first, whole, with the given options.
                self.assertEqual(lines[0], 'arguments: --test-dir build/test -j 3 '
                                 '--output-on-failure --timeout 1800 -R tst_')
                self.assertEqual(lines[1:len(CTEST_OUTPUT.splitlines()) + 1],
                                 CTEST_OUTPUT.splitlines())
                summary = lines[len(CTEST_OUTPUT.splitlines()) + 1:]
                self.assertEqual(summary[0], 'The slowest tests:')
                self.assertEqual([line.split() for line in summary[1:11]], [
                    ['900.0', 's', 'tst_e'], ['100.0', 's', 'tst_j'], ['40.4', 's', 'tst_g'],
                    ['12.0', 's', 'tst_b'], ['10.0', 's', 'tst_i'],
                    ['5.5', 's', 'country_flag_designs'], ['3.2', 's', 'tst_c'],
                    ['2.0', 's', 'tst_h'], ['1.0', 's', 'tst_d'], ['0.5', 's', 'tst_a']])
                self.assertRegex(summary[11], r'^Tests took \d+ s, \./dev test \d+ s in all\.$')
                # The run's own status stays the command's.
                self.assertEqual(summary[12:], ['status %d' % status])


if __name__ == '__main__':
    unittest.main()
