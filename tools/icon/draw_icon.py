#!/usr/bin/env python3
"""Draws ZANTO's icon: a light "Z" on the window's dark blue, in a rounded square.

The page serves the picture as /favicon.png and the window takes its icon from there, so this one
drawing is the only icon source. Run it again after changing the drawing:

    tools/icon/draw_icon.py web/public/favicon.png
"""

import struct
import sys
import zlib

SIZE = 128
SAMPLES = 4  # per side of a pixel, for smooth edges
CORNER_RADIUS = 28
BACKGROUND_TOP = (0x1E, 0x29, 0x3B)
BACKGROUND_BOTTOM = (0x0F, 0x17, 0x2A)
LETTER = (0x7D, 0xD3, 0xFC)

# The letter: two bars and the diagonal between them, in pixels of the 128 × 128 picture.
LEFT, RIGHT, TOP, BOTTOM, STROKE = 34, 94, 32, 96, 16
DIAGONAL_WIDTH = 24


def inside_rounded_square(x, y):
    nearest_x = min(max(x, CORNER_RADIUS), SIZE - CORNER_RADIUS)
    nearest_y = min(max(y, CORNER_RADIUS), SIZE - CORNER_RADIUS)
    return (x - nearest_x) ** 2 + (y - nearest_y) ** 2 <= CORNER_RADIUS**2


def inside_letter(x, y):
    if LEFT <= x <= RIGHT and (TOP <= y <= TOP + STROKE or BOTTOM - STROKE <= y <= BOTTOM):
        return True
    if not TOP + STROKE < y < BOTTOM - STROKE:
        return False
    # The diagonal: a band of DIAGONAL_WIDTH across, from the top bar's right end to the bottom
    # bar's left end.
    down = (y - TOP - STROKE) / (BOTTOM - TOP - 2 * STROKE)
    right_edge = RIGHT - down * (RIGHT - LEFT - DIAGONAL_WIDTH)
    return right_edge - DIAGONAL_WIDTH <= x <= right_edge


def pixel(column, row):
    background = tuple(
        round(top + (bottom - top) * row / (SIZE - 1))
        for top, bottom in zip(BACKGROUND_TOP, BACKGROUND_BOTTOM)
    )
    square = letter = 0
    for sub_row in range(SAMPLES):
        for sub_column in range(SAMPLES):
            x = column + (sub_column + 0.5) / SAMPLES
            y = row + (sub_row + 0.5) / SAMPLES
            if inside_rounded_square(x, y):
                square += 1
                letter += inside_letter(x, y)
    total = SAMPLES * SAMPLES
    if square == 0:
        return (0, 0, 0, 0)
    share = letter / square
    colour = tuple(round(b + (l - b) * share) for b, l in zip(background, LETTER))
    return colour + (round(255 * square / total),)


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(value for rgba in row for value in rgba) for row in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_icon.py OUTPUT.png")
    rows = [[pixel(column, row) for column in range(SIZE)] for row in range(SIZE)]
    with open(sys.argv[1], "wb") as output:
        output.write(png(rows))


if __name__ == "__main__":
    main()
