"""Renders SVG text to PNG files with rsvg-convert (Debian package librsvg2-bin).

Only the generators under tools/ use this; the build reads the PNGs they wrote.
"""

import re
import shutil
import subprocess
from xml.sax.saxutils import escape

_ROOT_TAG = re.compile(r"<svg\b[^>]*>", re.S)
_SIZE_ATTRS = re.compile(r'\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|\'[^\']*\')')


def require_renderer():
    if shutil.which("rsvg-convert") is None:
        raise SystemExit("rsvg-convert is missing: apt-get install librsvg2-bin")


def fit_root(svg_text, width, height, fit="meet"):
    """The SVG with its outer size set to width x height.

    fit: "meet" keeps the aspect ratio inside the box, "slice" fills the box
    and cuts the overflow evenly, "stretch" fills the box ignoring the ratio.
    The root must carry a viewBox for the fit to apply.
    """
    match = _ROOT_TAG.search(svg_text)
    if match is None:
        raise ValueError("no <svg> root element")
    tag = _SIZE_ATTRS.sub("", match.group(0))
    ratio = {"meet": "xMidYMid meet", "slice": "xMidYMid slice", "stretch": "none"}[fit]
    attrs = ' width="%d" height="%d" preserveAspectRatio="%s"' % (width, height, ratio)
    tag = tag[:4] + attrs + tag[4:]
    return svg_text[: match.start()] + tag + svg_text[match.end():]


def render(svg_text, out_path, width, height, fit="meet"):
    """Writes a width x height PNG of the SVG to out_path."""
    data = fit_root(svg_text, width, height, fit).encode("utf-8")
    subprocess.run(["rsvg-convert", "--format=png", "--output", str(out_path)],
                   input=data, check=True)


def text_element(text, x, y, size, colour, weight="bold"):
    """A centred SVG text element; the caller places its baseline."""
    return ('<text x="%g" y="%g" font-family="DejaVu Sans" font-weight="%s" font-size="%g" '
            'fill="%s" text-anchor="middle">%s</text>' % (x, y, weight, size, colour, escape(text)))
