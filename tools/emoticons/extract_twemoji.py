#!/usr/bin/env python3
"""Copies the emoticon pictures the emoticon table names out of the npm package
@twemoji/svg into the emoticons module's resource collection and writes the
collection's .qrc file.

    tools/emoticons/extract_twemoji.py [package.tgz | unpacked package folder]

Without an argument it runs `npm pack @twemoji/svg` in a temporary folder.
Only the developer who updates the pictures needs npm; the build never does.
"""

import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, 'emoticons', 'src', 'impl', 'emoticon_table.cpp')
SRC = os.path.join(ROOT, 'emoticons', 'src')
OUT = os.path.join(SRC, 'impl', 'svg_emoticons')
QRC = os.path.join(SRC, 'emoticons.qrc')
PREFIX = '/svg_emoticons_impl'

ROW = re.compile(r'^\s*\{U"\\U([0-9A-Fa-f]{8})", "([^"]+)", "([^"]+)", "([^"]+)",')


def table_rows():
    rows = []
    with open(TABLE, encoding='utf-8') as table:
        for line in table:
            m = ROW.match(line)
            if m:
                rows.append((int(m.group(1), 16), m.group(4)))
    return rows


def package_folder(argument, temp):
    if argument and os.path.isdir(argument):
        return argument
    tarball = argument
    if not tarball:
        subprocess.run(['npm', 'pack', '@twemoji/svg'], cwd=temp, check=True)
        tarball = next(os.path.join(temp, f) for f in os.listdir(temp) if f.endswith('.tgz'))
    with tarfile.open(tarball) as archive:
        members = [m for m in archive.getmembers()
                   if m.isfile() and re.fullmatch(r'package/[0-9a-f-]+\.svg', m.name)]
        archive.extractall(temp, members=members)
    return os.path.join(temp, 'package')


def main():
    rows = table_rows()
    if len(rows) != 734:
        sys.exit('expected 734 table rows, found %d' % len(rows))
    with tempfile.TemporaryDirectory() as temp:
        folder = package_folder(sys.argv[1] if len(sys.argv) > 1 else None, temp)
        if os.path.isdir(OUT):
            shutil.rmtree(OUT)
        for code_point, svg_path in rows:
            source = os.path.join(folder, '%x.svg' % code_point)
            target = os.path.join(OUT, svg_path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
    paths = sorted({svg_path for _, svg_path in rows})
    with open(QRC, 'w', encoding='utf-8') as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n    <qresource prefix="%s">\n' % PREFIX)
        for path in paths:
            qrc.write('        <file alias="%s">impl/svg_emoticons/%s</file>\n' % (path, path))
        qrc.write('    </qresource>\n</RCC>\n')
    print('%d pictures copied, %s written' % (len(paths), os.path.relpath(QRC, ROOT)))


if __name__ == '__main__':
    main()
