#!/usr/bin/env python3
"""Renders brand icons to PNG: a brand mark of the simple-icons set on a tile of
the brand's colour, or, where no usable mark exists, a badge with a short text
on a colour derived from a seed.

Usage:
  render_brand_icons.py --simple-icons DIR --out-dir DIR [--sizes 16,32]
                        [--manifest FILE] ICONS.csv

DIR of --simple-icons is the unpacked npm package (`npm pack simple-icons`,
its "package" folder). Each line of ICONS.csv (UTF-8, '#' starts a comment):

  source,seed,output

  source  "si:<slug>" for a simple-icons mark, "si:<slug>/<text>" to name the
          badge text used when the mark is missing, or "badge:<text>"
  seed    any text; the badge colour is derived from it (same seed, same colour)
  output  file name without extension, may hold sub-folders

The first size is written as <output>.png, every further size as
<output>-@<size/first>x.png (32 after 16 gives "-@2x"), the names the
program's image resources look for. A mark whose own licence entry is neither
absent (the set's CC0) nor CC0/Unlicense is not used: a badge stands in.

Needs rsvg-convert (Debian librsvg2-bin) and the DejaVu fonts.
"""

import argparse
import colorsys
import csv
import hashlib
import json
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_render  # noqa: E402

_FREE_LICENCES = {None, "CC0-1.0", "Unlicense"}
_SLUG_REPLACEMENTS = {"+": "plus", ".": "dot", "&": "and", "đ": "d", "ħ": "h", "ı": "i",
                      "ĸ": "k", "ŀ": "l", "ł": "l", "ß": "ss", "ŧ": "t", "ø": "o"}


def title_to_slug(title):
    text = "".join(_SLUG_REPLACEMENTS.get(c, c) for c in title.lower())
    text = unicodedata.normalize("NFD", text)
    return "".join(c for c in text if c.isascii() and c.isalnum())


class MarkSet:
    def __init__(self, folder):
        self.folder = folder
        with open(os.path.join(folder, "data", "simple-icons.json"), encoding="utf-8") as f:
            data = json.load(f)
        self.brands = {}
        for entry in data:
            slug = entry.get("slug") or title_to_slug(entry["title"])
            self.brands[slug] = entry

    def mark(self, slug):
        """(path data, hex colour, title) or None when the mark cannot be used."""
        entry = self.brands.get(slug)
        if entry is None:
            return None
        licence = (entry.get("license") or {}).get("type")
        if licence not in _FREE_LICENCES:
            return None
        path = os.path.join(self.folder, "icons", slug + ".svg")
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as f:
            svg = f.read()
        d = svg.split('"', 8)[7]
        return d, entry["hex"], entry["title"]


def luminance(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def seed_colour(seed):
    digest = hashlib.sha1(seed.encode("utf-8")).digest()
    hue = int.from_bytes(digest[:2], "big") / 65536.0
    r, g, b = colorsys.hls_to_rgb(hue, 0.40, 0.55)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def mark_svg(d, hex_colour):
    ink = "#1a1a1a" if luminance(hex_colour) > 0.6 else "#ffffff"
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">'
            '<rect width="32" height="32" rx="6" fill="#%s"/>'
            '<path transform="translate(5 5) scale(0.9167)" fill="%s" d="%s"/></svg>'
            % (hex_colour, ink, d))


def badge_svg(text, seed):
    text = text.strip()[:2] or "?"
    size = 21 if len(text) == 1 else 14
    baseline = 16 + size * 0.36
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">'
            '<rect width="32" height="32" rx="6" fill="%s"/>%s</svg>'
            % (seed_colour(seed), svg_render.text_element(text, 16, baseline, size, "#ffffff")))


def fallback_text(seed):
    for c in seed:
        if c.isalnum():
            return c.upper()
    return "?"


def output_names(output, sizes):
    first = sizes[0]
    names = [(sizes[0], output + ".png")]
    for size in sizes[1:]:
        factor = size / first
        label = ("%g" % factor)
        names.append((size, "%s-@%sx.png" % (output, label)))
    return names


def read_icon_list(path):
    rows = []
    with open(path, encoding="utf-8", newline="") as f:
        for number, row in enumerate(csv.reader(f), 1):
            if not row or row[0].lstrip().startswith("#"):
                continue
            if len(row) != 3:
                raise SystemExit("%s:%d: expected source,seed,output" % (path, number))
            rows.append(tuple(field.strip() for field in row))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--simple-icons", required=True, help="unpacked simple-icons package folder")
    parser.add_argument("--out-dir", required=True)
    parser.add_argument("--sizes", default="16,32", help="pixel sizes, the 100%% size first")
    parser.add_argument("--manifest", help="CSV written with output,kind,slug,title")
    parser.add_argument("icons")
    args = parser.parse_args()

    svg_render.require_renderer()
    sizes = [int(s) for s in args.sizes.split(",")]
    marks = MarkSet(args.simple_icons)
    manifest = []
    for source, seed, output in read_icon_list(args.icons):
        kind, _, value = source.partition(":")
        if kind == "si":
            slug, _, text = value.partition("/")
            found = marks.mark(slug)
            if found:
                d, hex_colour, title = found
                svg = mark_svg(d, hex_colour)
                manifest.append((output, "mark", slug, title))
            else:
                svg = badge_svg(text or fallback_text(seed), seed)
                manifest.append((output, "badge", slug, ""))
        elif kind == "badge":
            svg = badge_svg(value, seed)
            manifest.append((output, "badge", "", ""))
        else:
            raise SystemExit("unknown source kind: %r" % source)
        for size, name in output_names(output, sizes):
            path = os.path.join(args.out_dir, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            svg_render.render(svg, path, size, size)
    if args.manifest:
        with open(args.manifest, "w", encoding="utf-8", newline="") as f:
            writer = csv.writer(f, lineterminator="\n")
            writer.writerow(("output", "kind", "slug", "title"))
            writer.writerows(manifest)
    print("%d icons: %d marks, %d badges" % (len(manifest), sum(1 for m in manifest if m[1] == "mark"),
                                            sum(1 for m in manifest if m[1] == "badge")))


if __name__ == "__main__":
    main()
