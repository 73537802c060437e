#!/usr/bin/env python3
"""Draws the program's artwork from vector shapes into the folder given as the first argument:
the button glyphs (run-length coded coverage) and the program icon (ICO).

Shapes are tested at several sample points per pixel, so every size is drawn for itself and
stays crisp, with anti-aliased edges. Only the standard library is used."""
import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------------------------------------
# File formats


def png_bytes(width, height, rgba):
    """A 32-bit RGBA PNG; rgba holds rows top to bottom, 4 bytes per pixel."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    stride = width * 4
    raw = b''.join(b'\x00' + bytes(rgba[y * stride:(y + 1) * stride]) for y in range(height))
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def dib_bytes(size, rgba):
    """The icon form of a bitmap: BITMAPINFOHEADER, BGRA rows bottom-up, then the AND mask."""
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in reversed(range(size)):
        for x in range(size):
            r, g, b, a = rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(size)):
        row = bytearray(mask_stride)
        for x in range(size):
            if rgba[(y * size + x) * 4 + 3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bytes(pixels) + bytes(mask)


def coverage_runs_bytes(size, rgba):
    """A glyph drawn in one colour needs only its coverage, the alpha channel. Stored as the side
    length, then pairs of (clear pixels, covered pixels) counts, each up to 255, with the covered
    pixels' alpha bytes after each pair; rows top to bottom."""
    alpha = bytes(rgba[3::4])
    out = bytearray((size,))
    i = 0
    while i < len(alpha):
        start = i
        while i < len(alpha) and alpha[i] == 0 and i - start < 255:
            i += 1
        clear = i - start
        start = i
        while i < len(alpha) and alpha[i] != 0 and i - start < 255:
            i += 1
        out += bytes((clear, i - start)) + alpha[start:i]
    return bytes(out)


def ico_bytes(images):
    """images: (size, payload) pairs; sizes of 256 and more are written as 0 in the directory."""
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, payloads = b'', b''
    for size, payload in images:
        side = size if size < 256 else 0
        entries += struct.pack('<BBBBHHII', side, side, 0, 0, 1, 32, len(payload), offset)
        payloads += payload
        offset += len(payload)
    return directory + entries + payloads


# ---------------------------------------------------------------------------------------------
# Geometry: shapes are predicates on a point of the unit square (x right, y down).


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def stroke(points, width):
    """A polyline with round caps and joins."""
    half = width / 2
    segments = list(zip(points, points[1:]))
    return lambda x, y: any(segment_distance(x, y, *a, *b) <= half for a, b in segments)


def polygon(points):
    def inside(x, y):
        result = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                result = not result
        return result
    return inside


def grown_polygon(points, margin):
    """The polygon with a band of `margin` around it (a rounded outline)."""
    inside = polygon(points)
    edges = stroke(points + points[:1], 2 * margin)
    return lambda x, y: inside(x, y) or edges(x, y)


def render(size, layers, samples):
    """layers: (shape, (r, g, b, a)) painted in order; returns straight-alpha RGBA bytes."""
    out = bytearray(size * size * 4)
    offsets = [(i + 0.5) / samples for i in range(samples)]
    count = samples * samples
    for py in range(size):
        for px in range(size):
            r = g = b = a = 0.0
            for oy in offsets:
                y = (py + oy) / size
                for ox in offsets:
                    x = (px + ox) / size
                    colour = None
                    for shape, fill in reversed(layers):
                        if shape(x, y):
                            colour = fill
                            break
                    if colour:
                        alpha = colour[3] / 255
                        r += colour[0] * alpha
                        g += colour[1] * alpha
                        b += colour[2] * alpha
                        a += alpha
            i = (py * size + px) * 4
            if a > 0:
                out[i:i + 4] = bytes((round(r / a), round(g / a), round(b / a), round(255 * a / count)))
    return out


# ---------------------------------------------------------------------------------------------
# The button glyphs: black strokes on transparent, like the system's line icons.

BLACK = (0, 0, 0, 255)
GLYPH_STROKE = 0.085  # of the glyph size: 2 pixels at 24, 4 at 48


def glyph_shapes(width):
    return {
        'check': [stroke([(0.20, 0.53), (0.40, 0.72), (0.80, 0.30)], width)],
        'cross': [stroke([(0.25, 0.25), (0.75, 0.75)], width),
                  stroke([(0.75, 0.25), (0.25, 0.75)], width)],
        'left': [stroke([(0.20, 0.50), (0.80, 0.50)], width),
                 stroke([(0.46, 0.24), (0.20, 0.50), (0.46, 0.76)], width)],
        'right': [stroke([(0.80, 0.50), (0.20, 0.50)], width),
                  stroke([(0.54, 0.24), (0.80, 0.50), (0.54, 0.76)], width)],
    }


def write_glyphs(folder):
    for name, shapes in glyph_shapes(GLYPH_STROKE).items():
        for size in (24, 36, 48):
            # One stroke width in whole pixels per size keeps the lines sharp.
            width = round(GLYPH_STROKE * size) / size
            layers = [(shape, BLACK) for shape in glyph_shapes(width)[name]]
            data = render(size, layers, 8)
            with open(os.path.join(folder, f'glyph_{name}_{size}.runs'), 'wb') as f:
                f.write(coverage_runs_bytes(size, data))


# ---------------------------------------------------------------------------------------------
# The program icon: a blue box with an arrow pointing down into it.

def icon_layers(size):
    # Thin outlines must stay at least about a pixel wide at the small sizes.
    line = max(0.028, 0.9 / size)
    top = [(0.50, 0.38), (0.92, 0.55), (0.50, 0.72), (0.08, 0.55)]
    left = [(0.08, 0.55), (0.50, 0.72), (0.50, 0.96), (0.08, 0.80)]
    right = [(0.50, 0.72), (0.92, 0.55), (0.92, 0.80), (0.50, 0.96)]
    arrow = [(0.41, 0.04), (0.59, 0.04), (0.59, 0.34), (0.73, 0.34), (0.50, 0.60), (0.27, 0.34),
             (0.41, 0.34)]
    outline = (12, 52, 110, 255)
    layers = [
        (grown_polygon(top + [(0.92, 0.80), (0.50, 0.96), (0.08, 0.80)], line), outline),
        (polygon(left), (36, 113, 201, 255)),
        (polygon(right), (22, 82, 160, 255)),
        (polygon(top), (120, 182, 240, 255)),
        (stroke([(0.50, 0.72), (0.50, 0.96)], line), outline),
        (stroke([(0.08, 0.55), (0.50, 0.72), (0.92, 0.55)], line * 0.8), (200, 228, 255, 255)),
    ]
    if size >= 32:
        # A tape band across the lid and down the front edge shows it is a parcel.
        s = 0.10
        ux, uy = -0.42 * s, 0.17 * s  # along the lid's edge from its top corner to the left one
        layers.append((polygon([(0.29 - ux, 0.465 - uy), (0.29 + ux, 0.465 + uy),
                                (0.71 + ux, 0.635 + uy), (0.71 - ux, 0.635 - uy)]),
                       (174, 212, 248, 255)))
    layers += [
        (grown_polygon(arrow, line * 1.4), (255, 255, 255, 255)),
        (polygon(arrow), (0, 120, 215, 255)),
    ]
    return layers


def write_icon(folder):
    images = []
    for size in (128, 64, 48, 32, 24, 16):
        data = render(size, icon_layers(size), 4 if size >= 64 else 8)
        # PNG is a sixth of the size or less; the two sizes the window takes at start at 100 %
        # stay plain, so that the usual start decodes nothing.
        payload = dib_bytes(size, data) if size in (32, 16) else png_bytes(size, size, data)
        images.append((size, payload))
    with open(os.path.join(folder, 'KelvoInstall.ico'), 'wb') as f:
        f.write(ico_bytes(images))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write_glyphs(folder)
    write_icon(folder)


if __name__ == '__main__':
    main()
