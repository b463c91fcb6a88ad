#!/usr/bin/env python3
"""Finds tests that wait a literal time.

A literal bound fails on a busy machine: a wait for an event takes
generousWaitMs (test_support/src/generous_wait.h, stretched by
QM_TEST_TIME_SCALE), a check that nothing happens settles for settleMs or
runs on the injected clock. A call may keep a literal time with its reason
beside it or on the line above: `// literal wait: <why>`.

Qt Test's waits that take a bound and were given none wait Qt's literal 5 s.

Usage: check_literal_waits.py [source folder (default: the repository)]
Prints each finding as `path:line: text` and exits 1 when there is one.
"""

import os
import re
import sys

# Sleeps and fixed waits cost their whole time on every run: 100 ms is too long.
FIXED = 'fixed'
# Bounds of waits that end when their event comes: anything over 100 ms.
BOUND = 'bound'
LIMIT_MS = 100

EXEMPTION = re.compile(r'//\s*literal wait:\s*\S')

# name -> (kind, which argument is the time, milliseconds per unit)
CALLS = {
    'qWait': (FIXED, 0, 1),
    'qSleep': (FIXED, 0, 1),
    'msleep': (FIXED, 0, 1),
    'usleep': (FIXED, 0, 0.001),
    'sleep': (FIXED, 0, 1000),
    'wait': (BOUND, -1, 1),
    'QDeadlineTimer': (BOUND, 0, 1),
}
WAIT_FOR = re.compile(r'waitFor\w*$|qWaitFor\w*$')
TRY_WITH_TIMEOUT = re.compile(r'QTRY_\w+_WITH_TIMEOUT$')
# A call, or a deadline built by declaration (`QDeadlineTimer deadline(5000)`).
CALL = re.compile(r'(?<![\w])(?:(QDeadlineTimer)\s+\w+|(\w+))\s*\(')
# Waits that are wrong whatever they are given (as the project's hook says).
ALWAYS = re.compile(r'\bsleep_(for|until)\s*\(')

# Qt Test's waits that give up after 5 s when given no bound, however busy the
# machine: a QSignalSpy's wait() and these with their one argument.
QT_DEFAULT_BOUND_MS = 5000
ONE_ARGUMENT_DEFAULTS = {'qWaitFor', 'qWaitForWindowExposed', 'qWaitForWindowActive',
                         'qWaitForWindowFocused'}
SPY_DECLARATION = re.compile(r'\bQSignalSpy\s+(\w+)\s*[({]')
RECEIVER = re.compile(r'(\w+)\s*(?:\.|->)\s*$')

CHRONO_UNITS_MS = {
    'nanoseconds': 1e-6, 'microseconds': 1e-3, 'milliseconds': 1, 'seconds': 1000,
    'minutes': 60000, 'hours': 3600000,
    'ns': 1e-6, 'us': 1e-3, 'ms': 1, 's': 1000, 'min': 60000, 'h': 3600000,
}
CHRONO_CALL = re.compile(r'^(?:std::)?(?:chrono::)?(\w+)\s*\((.*)\)$', re.S)
CHRONO_LITERAL = re.compile(r"^([\d']+)(ns|us|ms|s|min|h)$")
ARITHMETIC = re.compile(r"^[\d'\s+*/()-]+$")
# A helper's parameter with a literal default (`int timeoutMs = 3000`) is a literal wait too.
DEFAULT_ARGUMENT = re.compile(r'^\s*[\w:<>&\s]+\b\w+\s*=(?!=)')


def literal_ms(argument):
    """The milliseconds a literal argument stands for; None for anything named."""
    text = argument.strip()
    match = CHRONO_CALL.match(text)
    if match and match.group(1) in CHRONO_UNITS_MS:
        inner = literal_ms(match.group(2))
        return None if inner is None else inner * CHRONO_UNITS_MS[match.group(1)]
    match = CHRONO_LITERAL.match(text)
    if match:
        return int(match.group(1).replace("'", '')) * CHRONO_UNITS_MS[match.group(2)]
    text = re.sub(r'(?<=\d)[uUlL]+\b', '', text)
    # No power operator: it is not C++, and it could make the check run for ever.
    if not ARITHMETIC.match(text) or not re.search(r'\d', text) or '**' in text:
        return None
    try:
        # Only digits, operators and parentheses reach this.
        return float(eval(text.replace("'", ''), {'__builtins__': {}}, {}))
    except (SyntaxError, ZeroDivisionError, TypeError):
        return None


def strip_comments_and_strings(source):
    """The source with comments and string contents blanked, line breaks kept,
    so that positions and line numbers stay those of the file."""
    out = []
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith('//', i):
            end = source.find('\n', i)
            end = n if end < 0 else end
            out.append(' ' * (end - i))
            i = end
        elif source.startswith('/*', i):
            end = source.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r'[^\n]', ' ', source[i:end]))
            i = end
        elif source.startswith('R"', i) and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == '_')):
            open_paren = source.find('(', i)
            delimiter = source[i + 2:open_paren]
            end = source.find(')' + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append('""' + re.sub(r'[^\n]', ' ', source[i + 2:end]))
            i = end
        elif c in '"\'':
            # A digit separator is no character literal.
            if c == "'" and i > 0 and source[i - 1].isalnum():
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and source[j] != c and source[j] != '\n':
                j += 2 if source[j] == '\\' else 1
            out.append(c + ' ' * (min(j, n) - i - 1) + (c if j < n else ''))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)[:n]


def arguments_at(code, open_index):
    """The top-level arguments of the call whose '(' is at open_index, and the
    index of its ')'; None when the parentheses do not close."""
    depth, start, args = 0, open_index + 1, []
    for k in range(open_index, len(code)):
        ch = code[k]
        if ch in '([{':
            depth += 1
        elif ch in ')]}':
            depth -= 1
            if depth == 0:
                args.append(code[start:k])
                return args, k
        elif ch == ',' and depth == 1:
            args.append(code[start:k])
            start = k + 1
    return None


def is_signal_spy(code, call_start, spies):
    """Whether the call at call_start is made on a QSignalSpy: one declared by
    name in the file, or a temporary `QSignalSpy(...)`."""
    before = code[max(0, call_start - 400):call_start]
    match = RECEIVER.search(before)
    if match:
        return match.group(1) in spies
    before = before.rstrip()
    if not before.endswith('.'):
        return False
    before = before[:-1].rstrip()
    if not before.endswith(')'):
        return False
    depth = 0
    for k in range(len(before) - 1, -1, -1):
        if before[k] == ')':
            depth += 1
        elif before[k] == '(':
            depth -= 1
            if depth == 0:
                return re.search(r'\bQSignalSpy\s*$', before[:k]) is not None
    return False


def findings_in(source, path='<text>'):
    code = strip_comments_and_strings(source)
    spies = set(SPY_DECLARATION.findall(code))
    lines = source.split('\n')
    line_starts = [0]
    for line in lines:
        line_starts.append(line_starts[-1] + len(line) + 1)

    def line_of(index):
        lo, hi = 0, len(line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if line_starts[mid] <= index:
                lo = mid
            else:
                hi = mid - 1
        return lo

    # The reason stands on the call's lines or on the line above them.
    def exempt(first, last):
        return any(EXEMPTION.search(lines[k]) for k in range(max(first - 1, 0), last + 1))

    found = []
    for match in ALWAYS.finditer(code):
        first = line_of(match.start())
        closing = arguments_at(code, match.end() - 1)
        last = line_of(closing[1]) if closing else first
        if not exempt(first, last):
            found.append((first + 1, 'sleep_%s sleeps the thread; wait for the event' % match.group(1)))
    for match in CALL.finditer(code):
        name = match.group(1) or match.group(2)
        if name in CALLS:
            kind, position, unit = CALLS[name]
        elif TRY_WITH_TIMEOUT.match(name) or WAIT_FOR.match(name):
            kind, position, unit = BOUND, -1, 1
        else:
            continue
        parsed = arguments_at(code, match.end() - 1)
        if not parsed:
            continue
        args, close = parsed
        args = [a for a in args if a.strip()]
        implicit = ((name in ONE_ARGUMENT_DEFAULTS and len(args) == 1) or
                    (name == 'wait' and not args and is_signal_spy(code, match.start(), spies)))
        if implicit:
            ms = QT_DEFAULT_BOUND_MS
        elif not args:
            continue
        else:
            ms = literal_ms(DEFAULT_ARGUMENT.sub('', args[position]))
            if ms is None:
                continue
            ms *= unit
        too_long = ms >= LIMIT_MS if kind == FIXED else ms > LIMIT_MS
        if not too_long:
            continue
        first, last = line_of(match.start()), line_of(close)
        if exempt(first, last):
            continue
        shown = ('%g' % ms)
        if kind == FIXED:
            advice = 'settle with settleMs, or drive the clock'
        else:
            advice = 'bound it with generousWaitMs'
        what = "Qt's default" if implicit else 'a literal'
        found.append((first + 1, '%s waits %s %s ms; %s' % (name, what, shown, advice)))
    found.sort()
    return ['%s:%d: %s' % (path, line, text) for line, text in found]


def is_test_source(relative):
    """The files the project's before-stop hook reads as tests."""
    if not relative.endswith(('.cpp', '.h')):
        return False
    return relative.startswith('test_support/') or re.search(r'tests/', relative) is not None


def test_sources(root):
    for folder, dirs, files in os.walk(root):
        # Build folders and hidden ones hold no sources of ours.
        dirs[:] = sorted(d for d in dirs if not d.startswith('.') and
                         not os.path.exists(os.path.join(folder, d, 'CMakeCache.txt')) and
                         not (folder == root and d == 'build'))
        for name in sorted(files):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, '/')
            if is_test_source(relative):
                yield relative, path


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    root = os.path.normpath(root)
    found = []
    for relative, path in test_sources(root):
        with open(path, encoding='utf-8', errors='replace') as source:
            found += findings_in(source.read(), relative)
    for line in found:
        print(line)
    if found:
        print('%d literal wait(s): wait for the event with the shared bound (generousWaitMs), '
              'settle with settleMs, or keep the literal with "// literal wait: <why>" beside it.'
              % len(found))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
