#!/usr/bin/env python3
"""Cases of the literal-wait check: what it finds in a test, and what it lets pass."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_literal_waits  # noqa: E402

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_literal_waits.py')

# (name, source, line of the finding or None, its text or None)
FOUND = [
    ('a settle of 100 ms', 'QTest::qWait(100);', 1, 'qWait waits a literal 100 ms'),
    ('a sleep with digit separators', "QTest::qWait(1'000);", 1, 'qWait waits a literal 1000 ms'),
    ('a thread sleep', 'QThread::msleep(250);', 1, 'msleep waits a literal 250 ms'),
    ('microseconds', 'usleep(200000);', 1, 'usleep waits a literal 200 ms'),
    ('seconds', 'QThread::sleep(1);', 1, 'sleep waits a literal 1000 ms'),
    ('sleep_for whatever it is given',
     'std::this_thread::sleep_for(std::chrono::milliseconds(generousWaitMs));', 1,
     'sleep_for sleeps the thread'),
    ('a QTRY bound', 'QTRY_VERIFY_WITH_TIMEOUT(done, 5000);', 1,
     'QTRY_VERIFY_WITH_TIMEOUT waits a literal 5000 ms'),
    ('a short QTRY bound', 'QTRY_COMPARE_WITH_TIMEOUT(list.size(), 2, 200);', 1,
     'QTRY_COMPARE_WITH_TIMEOUT waits a literal 200 ms'),
    ('a bound on a later line', 'int x;\nQVERIFY(QTest::qWaitFor([&] {\n    return f(1, 2);\n},\n'
     '                         20000));', 2, 'qWaitFor waits a literal 20000 ms'),
    ('a signal spy', 'QVERIFY(spy.wait(2000));', 1, 'wait waits a literal 2000 ms'),
    ('a process', 'QVERIFY(process.waitForFinished(30000));', 1,
     'waitForFinished waits a literal 30000 ms'),
    ('a window', 'QVERIFY(QTest::qWaitForWindowActive(&window, 30000));', 1,
     'qWaitForWindowActive waits a literal 30000 ms'),
    ('a deadline', 'QVERIFY(thread->wait(QDeadlineTimer(60000)));', 1,
     'QDeadlineTimer waits a literal 60000 ms'),
    ('a chrono literal', 'QDeadlineTimer deadline(2s);', 1, 'QDeadlineTimer waits a literal 2000 ms'),
    ('a chrono duration', 'socket.waitForReadyRead(std::chrono::seconds(3));', 1,
     'waitForReadyRead waits a literal 3000 ms'),
    ('arithmetic of literals', 'QTRY_VERIFY_WITH_TIMEOUT(x, 2 * 1000);', 1,
     'QTRY_VERIFY_WITH_TIMEOUT waits a literal 2000 ms'),
    ("a helper's default", 'bool waitForReplies(int timeoutMs = 3000)\n{', 1,
     'waitForReplies waits a literal 3000 ms'),
    ('an exemption without a reason', 'QTest::qWait(300); // literal wait:', 1,
     'qWait waits a literal 300 ms'),
    ('an exemption two lines up', '// literal wait: too far away\nint x;\nQTest::qWait(300);', 3,
     'qWait waits a literal 300 ms'),
    ("a spy's default", 'QSignalSpy spy(&o, &O::done);\nQVERIFY(spy.wait());', 2,
     "wait waits Qt's default 5000 ms"),
    ("a member spy's default", 'QSignalSpy* m_spy;\nQSignalSpy m_done{&o, &O::done};\n'
     'void f() { QVERIFY(m_done.wait()); }', 3, "wait waits Qt's default 5000 ms"),
    ("a temporary spy's default", 'QVERIFY(QSignalSpy(reply, &QNetworkReply::finished).wait());',
     1, "wait waits Qt's default 5000 ms"),
    ("qWaitFor's default", 'QVERIFY(QTest::qWaitFor([&] { return done(1, 2); }));', 1,
     "qWaitFor waits Qt's default 5000 ms"),
    ("a window's default", 'QVERIFY(QTest::qWaitForWindowExposed(&window));', 1,
     "qWaitForWindowExposed waits Qt's default 5000 ms"),
    ('a sleep after a comment', '/* QTest::qWait(5000) */ QTest::qWait(500);', 1,
     'qWait waits a literal 500 ms'),

    ('a settle below 100 ms', 'QTest::qWait(50);', None, None),
    ('a bound of 100 ms', 'QTRY_VERIFY_WITH_TIMEOUT(done, 100);', None, None),
    ('the shared bound', 'QTRY_VERIFY_WITH_TIMEOUT(done, generousWaitMs);', None, None),
    ('the shared bound of a spy', 'QVERIFY(spy.wait(generousWaitMs));', None, None),
    ('the settle time', 'QTest::qWait(settleMs);', None, None),
    ('twice the settle time', 'QTest::qWait(2 * settleMs);', None, None),
    ('the bound of a child run', 'QVERIFY(child.waitForFinished(childRunWaitMs));', None, None),
    ("the QTRY macros' default, which is the shared bound", 'QTRY_VERIFY(done);', None, None),
    ('a thread waits as long as it takes', 'QThread thread;\nthread.wait();', None, None),
    ('a spy given the shared bound', 'QSignalSpy spy(&o, &O::done);\nspy.wait(generousWaitMs);',
     None, None),
    ('a window given the shared bound',
     'QVERIFY(QTest::qWaitForWindowActive(&window, generousWaitMs));', None, None),
    ('a count, not a time', 'QVERIFY(f.waitForSignals(2));', None, None),
    ('in a comment', '// QTest::qWait(5000) would fail on a busy machine', None, None),
    ('in a block comment', '/* QTest::qWait(5000);\n   QThread::msleep(500); */', None, None),
    ('in a string', 'const char* s = "QTest::qWait(5000)";', None, None),
    ('in a raw string', 'const char script[] = R"(\nsleep 300\nqWait(5000)\n)";', None, None),
    ('exempted beside it', 'QTest::qWait(300); // literal wait: the X server keeps its own clock',
     None, None),
    ('exempted on the line above', '// literal wait: the peer counts real time\n'
     'QVERIFY(process.waitForFinished(30000));', None, None),
    ('exempted within a call over lines', 'QVERIFY(QTest::qWaitFor(\n'
     '    [&] { return done; }, // literal wait: a real peer\n    20000));', None, None),
]


class LiteralWaitCheckTest(unittest.TestCase):
    def test_cases(self):
        for name, source, line, text in FOUND:
            with self.subTest(name):
                found = check_literal_waits.findings_in(source, 'tests/tst_x.cpp')
                if line is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertTrue(found[0].startswith('tests/tst_x.cpp:%d: %s' % (line, text)),
                                    found[0])

    def test_the_suite_reads_tests_and_their_support_only(self):
        with tempfile.TemporaryDirectory() as root:
            files = {
                'module/tests/tst_a.cpp': 'QTest::qWait(500);\n',
                'module/tests/fixture.h': '\n\nQVERIFY(spy.wait(3000));\n',
                'test_support/src/helper.h': 'QThread::msleep(200);\n',
                # Program code and build folders are not the check's.
                'module/src/a.cpp': 'QThread::msleep(200);\n',
                'module/tests/notes.txt': 'QTest::qWait(500);\n',
                'build/test/module/tests/tst_a.cpp': 'QTest::qWait(500);\n',
            }
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), 'w') as out:
                    out.write(text)
            run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
            lines = run.stdout.splitlines()
            self.assertEqual([l.split(': ')[0] for l in lines[:-1]],
                             ['module/tests/fixture.h:3', 'module/tests/tst_a.cpp:1',
                              'test_support/src/helper.h:1'])
            self.assertIn('3 literal wait(s)', lines[-1])

            for path in ('module/tests/tst_a.cpp', 'module/tests/fixture.h',
                         'test_support/src/helper.h'):
                os.remove(os.path.join(root, path))
            run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout), (0, ''))


if __name__ == '__main__':
    unittest.main()
