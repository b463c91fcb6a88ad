#!/usr/bin/env python3
"""Renders the two pictures of the live-update dialogs from the SVGs beside
this script into live_update/src/images/. Run it after changing an SVG and
commit the PNGs; the build only reads them."""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "icons"))
import svg_render  # noqa: E402

# name: (width, height) in pixels at 96 DPI
PICTURES = {
    "live-update-dialog-icon": (153, 129),
    "update-is-ready-to-install-dialog-icon": (157, 158),
}


def main():
    svg_render.require_renderer()
    out = HERE.parent.parent / "live_update" / "src" / "images"
    out.mkdir(parents=True, exist_ok=True)
    for name, (width, height) in PICTURES.items():
        svg = (HERE / (name + ".svg")).read_text(encoding="utf-8")
        svg_render.render(svg, out / (name + ".png"), width, height)
        print("wrote", out / (name + ".png"))


if __name__ == "__main__":
    main()
