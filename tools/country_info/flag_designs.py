"""Tells whether the 100 % and the 200 % picture of a flag show the same design.

A pair whose 100 % picture was rendered from the same SVG as its 200 % picture
differs only by anti-aliasing, so it is held to a tight bound. A famfamfam
picture is hand-drawn pixel art with a glossy frame (its inner pixels mixed
towards white, its edge darkened), so it is compared on 4 x 4 pixel cells,
each allowed to be a lighter or darker mix of the other's colour: that still
tells a red-black-green flag from a plain green one, or a local flag from a
tricolour.
"""

import struct
import zlib

# Mean colour distance (0 to 1) above which a pair is two designs.
VECTOR_BOUND = 0.05
PIXEL_ART_BOUND = 0.2

_CELL = 4
_MIXES = [i / 20 for i in range(-6, 13)]  # darkened by up to 30 %, lightened by up to 60 %
_WHITE_DISTANCE = (3 * 255 ** 2) ** 0.5


def read_png(path):
    """(width, height, rows of (r, g, b) floats over white) of an 8-bit PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s: not a PNG file" % path)
    pos, idat, palette, transparency, header = 8, b"", [], b"", None
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body) - 2, 3)]
        elif kind == b"tRNS":
            transparency = body
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("%s: no PNG header" % path)
    width, height, depth, colour, _, _, interlace = header
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(colour)
    if depth != 8 or interlace or channels is None:
        raise ValueError("%s: only 8-bit, non-interlaced PNG files are read" % path)
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        line = _unfiltered(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous, channels)
        previous = line
        row = []
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            if colour == 3:
                rgb = palette[px[0]]
                alpha = transparency[px[0]] if px[0] < len(transparency) else 255
            elif colour in (0, 4):
                rgb = (px[0],) * 3
                alpha = px[1] if colour == 4 else 255
            else:
                rgb = tuple(px[:3])
                alpha = px[3] if colour == 6 else 255
            row.append(tuple((v * alpha + 255 * (255 - alpha)) / 255.0 for v in rgb))
        rows.append(row)
    return width, height, rows


def _unfiltered(kind, line, previous, channels):
    for i in range(len(line)):
        a = line[i - channels] if i >= channels else 0
        b = previous[i]
        c = previous[i - channels] if i >= channels else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 2:
            line[i] = (line[i] + b) & 255
        elif kind == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        elif kind != 0:
            raise ValueError("unknown PNG filter %d" % kind)
    return line


def _cells(width, height, rows, size):
    cells = []
    for y0 in range(0, height, size):
        for x0 in range(0, width, size):
            block = [rows[y][x] for y in range(y0, min(height, y0 + size))
                     for x in range(x0, min(width, x0 + size))]
            cells.append(tuple(sum(p[k] for p in block) / len(block) for k in range(3)))
    return cells


def _distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b)) ** 0.5 / _WHITE_DISTANCE


def _mixed(colour, mix):
    if mix >= 0:
        return tuple(v + mix * (255 - v) for v in colour)
    return tuple(v * (1 + mix) for v in colour)


def design_distance(small_path, large_path, pixel_art):
    """Mean distance between the 100 % picture and the 200 % one (0 to 1)."""
    width, height, small = read_png(small_path)
    large_width, large_height, large = read_png(large_path)
    if (large_width, large_height) != (2 * width, 2 * height):
        return 1.0
    size = _CELL if pixel_art else 1
    pairs = zip(_cells(width, height, small, size), _cells(large_width, large_height, large, 2 * size))
    if pixel_art:
        distances = [min(_distance(s, _mixed(l, m)) for m in _MIXES) for s, l in pairs]
    else:
        distances = [_distance(s, l) for s, l in pairs]
    return sum(distances) / len(distances)


def same_design(small_path, large_path, pixel_art):
    bound = PIXEL_ART_BOUND if pixel_art else VECTOR_BOUND
    return design_distance(small_path, large_path, pixel_art) <= bound
