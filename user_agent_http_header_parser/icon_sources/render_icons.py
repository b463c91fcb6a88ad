#!/usr/bin/env python3
"""Renders the parser's icons into src/icons and writes the resource collection.

Brand marks and badges come from tools/icons/render_brand_icons.py with the two
CSV files beside this script; the bot and "unknown" pictures are drawn here as
SVG. Needs the unpacked npm package simple-icons (see third_party/simple-icons).

Usage: render_icons.py SIMPLE_ICONS_PACKAGE_DIR
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MODULE = os.path.dirname(HERE)
ROOT = os.path.dirname(MODULE)
ICONS = os.path.join(MODULE, "src", "icons")
sys.path.insert(0, os.path.join(ROOT, "tools", "icons"))
import svg_render  # noqa: E402

OWN_PICTURES = (("bot.svg", "browser-icons/bot"), ("unknown.svg", "unknown"))


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    renderer = os.path.join(ROOT, "tools", "icons", "render_brand_icons.py")
    for icon_list in ("os_icons.csv", "browser_icons.csv"):
        subprocess.run([sys.executable, renderer, "--simple-icons", sys.argv[1], "--out-dir", ICONS,
                        "--manifest", os.path.join(HERE, icon_list.replace(".csv", "_manifest.csv")),
                        os.path.join(HERE, icon_list)], check=True)
    for source, output in OWN_PICTURES:
        with open(os.path.join(HERE, source), encoding="utf-8") as f:
            svg = f.read()
        svg_render.render(svg, os.path.join(ICONS, output + ".png"), 16, 16)
        svg_render.render(svg, os.path.join(ICONS, output + "-@2x.png"), 32, 32)
    write_collection()


def write_collection():
    files = []
    for folder, _, names in os.walk(ICONS):
        for name in names:
            if name.endswith(".png"):
                files.append(os.path.relpath(os.path.join(folder, name), ICONS))
    lines = ["<RCC>", '    <qresource prefix="/">']
    for path in sorted(files):
        lines.append('        <file alias="%s">icons/%s</file>' % (path, path))
    lines += ["    </qresource>", "</RCC>", ""]
    with open(os.path.join(MODULE, "src", "user_agent_http_header_parser.qrc"), "w",
              encoding="utf-8") as f:
        f.write("\n".join(lines))
    print("%d files in the resource collection" % len(files))


if __name__ == "__main__":
    main()
