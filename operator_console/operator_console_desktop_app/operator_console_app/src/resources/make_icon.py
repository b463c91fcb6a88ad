#!/usr/bin/env python3
"""Makes operator_console_app.ico from the main window's icon: one PNG image
per size in the icon file. Run by hand after that icon changes (needs
rsvg-convert)."""
import os
import struct
import subprocess
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
svg = os.path.join(here, "..", "..", "..", "main_window", "src", "resources", "main-window-icon.svg")
sizes = [16, 24, 32, 48, 64, 256]
images = []
with tempfile.TemporaryDirectory() as tmp:
    for size in sizes:
        path = os.path.join(tmp, f"{size}.png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg, "-o", path], check=True)
        with open(path, "rb") as f:
            images.append(f.read())

header = struct.pack("<HHH", 0, 1, len(sizes))
offset = len(header) + 16 * len(sizes)
entries = b""
for size, data in zip(sizes, images):
    side = 0 if size >= 256 else size  # 0 stands for 256
    entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(os.path.join(here, "operator_console_app.ico"), "wb") as f:
    f.write(header + entries + b"".join(images))
