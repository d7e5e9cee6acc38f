#!/usr/bin/env python3
"""Draws the twenty pixel-art city scenes that Stix uncovers, one per level.

Each scene is drawn small (160 × 120 pixels: sky by time of day, a far and a near skyline with
lit windows, a street) in a palette of its own, scaled up by whole pixels to 960 × 720 and
encoded lossless with cwebp. Everything follows from the level number, so running it again
gives the same files. Run from the repository root after changing the drawing:

    tools/stix-pictures/draw_city.py

It writes tools/stix-pictures/renderings/level-NN.png (the small renderings),
web/games/stix/level-NN.webp and web/games/stix/BILDQUELLEN.txt.
"""

import colorsys
import os
import struct
import subprocess
import sys
import tempfile
import zlib

WIDTH, HEIGHT = 160, 120
SCALE = 6
LEVELS = 20
HORIZON = 96  # the street begins here

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RENDERINGS = os.path.join(HERE, "renderings")
PICTURES = os.path.join(ROOT, "web", "games", "stix")

# Time of day in a cycle through the levels: sky top, sky at the horizon, light of the windows.
TIMES = [
    ("Morgengrauen", (0.62, 0.45, 0.30), (0.08, 0.70, 0.85), 0.25),
    ("Tag", (0.58, 0.55, 0.80), (0.55, 0.35, 0.95), 0.08),
    ("Abend", (0.72, 0.55, 0.35), (0.04, 0.80, 0.90), 0.45),
    ("Nacht", (0.66, 0.70, 0.10), (0.64, 0.60, 0.25), 0.65),
]


class Lcg:
    """A small deterministic random source, so the pictures never depend on a library."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2**32

    def between(self, low, high):
        return low + int(self.next() * (high - low + 1))


def hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, max(0.0, min(1.0, s)), max(0.0, min(1.0, v)))
    return (round(r * 255), round(g * 255), round(b * 255))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def scene_parameters(level):
    name, top, horizon, lit = TIMES[(level - 1) % len(TIMES)]
    hue_shift = ((level * 37) % 100) / 100 * 0.18 - 0.09
    return {
        "level": level,
        "time": name,
        "sky_top": hsv(top[0] + hue_shift, top[1], top[2]),
        "sky_horizon": hsv(horizon[0] + hue_shift, horizon[1], horizon[2]),
        "lit": lit,
        "hue": round(((0.6 + hue_shift * 3) % 1.0) * 360),
        "seed": 1000 + level * 7919,
    }


def draw(params):
    rng = Lcg(params["seed"])
    pixels = [[(0, 0, 0)] * WIDTH for _ in range(HEIGHT)]
    # Sky, in bands of two pixel rows for the pixel-art look.
    for y in range(HORIZON):
        colour = mix(params["sky_top"], params["sky_horizon"], (y // 2 * 2) / HORIZON)
        pixels[y] = [colour] * WIDTH
    night = params["time"] == "Nacht"
    if night or params["time"] == "Abend":
        for _ in range(60 if night else 18):
            x, y = rng.between(0, WIDTH - 1), rng.between(0, HORIZON // 2)
            pixels[y][x] = mix(pixels[y][x], (255, 250, 230), 0.8)
    # Sun or moon.
    cx, cy = rng.between(20, WIDTH - 20), rng.between(10, 34)
    radius = 7 if night else 9
    body = (240, 240, 220) if night else mix(params["sky_horizon"], (255, 240, 170), 0.75)
    for y in range(cy - radius, cy + radius + 1):
        for x in range(cx - radius, cx + radius + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius**2 and 0 <= y < HORIZON:
                pixels[y][x] = body
    hue = params["hue"] / 360
    far = mix(params["sky_horizon"], hsv(hue, 0.35, 0.30), 0.65)
    near = hsv(hue + 0.05, 0.40, 0.16)
    window_light = hsv(0.13, 0.55, 1.0)
    window_dark = mix(near, (0, 0, 0), 0.35)
    # The far skyline: plain silhouettes.
    x = 0
    while x < WIDTH:
        width, height = rng.between(6, 14), rng.between(20, 55)
        for yy in range(HORIZON - height, HORIZON):
            for xx in range(x, min(WIDTH, x + width)):
                pixels[yy][xx] = far
        x += width + rng.between(0, 2)
    # The near skyline: towers with windows, roofs with antennas.
    x = -rng.between(0, 6)
    while x < WIDTH:
        width, height = rng.between(10, 22), rng.between(18, 70)
        top = HORIZON - height
        shade = mix(near, far, rng.next() * 0.25)
        for yy in range(top, HORIZON):
            for xx in range(max(0, x), min(WIDTH, x + width)):
                pixels[yy][xx] = shade
        for wy in range(top + 3, HORIZON - 3, 4):
            for wx in range(x + 2, x + width - 2, 3):
                lit = rng.next() < params["lit"]
                for yy, xx in ((wy, wx), (wy + 1, wx)):
                    if 0 <= xx < WIDTH:
                        pixels[yy][xx] = window_light if lit else window_dark
        if rng.next() < 0.4 and 0 <= x + width // 2 < WIDTH:
            for yy in range(max(0, top - rng.between(4, 10)), top):
                pixels[yy][x + width // 2] = shade
        x += width + rng.between(1, 4)
    # The street with its lamps and lane marks.
    road = hsv(hue, 0.15, 0.12)
    for y in range(HORIZON, HEIGHT):
        pixels[y] = [mix(road, (0, 0, 0), (y - HORIZON) / (HEIGHT - HORIZON) * 0.5)] * WIDTH
    for x in range(4, WIDTH, 12):
        for xx in range(x, x + 6):
            pixels[HORIZON + 12][xx] = (200, 190, 150)
    lamp = window_light if params["lit"] > 0.2 else (150, 150, 140)
    for x in range(10, WIDTH, 32):
        for y in range(HORIZON - 10, HORIZON + 4):
            pixels[y][x] = (60, 60, 70)
        pixels[HORIZON - 11][x] = lamp
        pixels[HORIZON - 11][x + 1] = lamp
    return pixels


def png_bytes(pixels):
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 2, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def scaled(pixels):
    return [[pixel for pixel in row for _ in range(SCALE)] for row in pixels for _ in range(SCALE)]


def main():
    os.makedirs(RENDERINGS, exist_ok=True)
    lines = [
        "Bildquellen der Stix-Level",
        "",
        "Alle zwanzig Bilder sind eigene Pixelart-Stadtszenen dieses Projekts. Jedes Bild wurde vom",
        "Generator tools/stix-pictures/draw_city.py klein (160 × 120 Pixel) gezeichnet, um den Faktor 6",
        "in ganzen Pixeln auf 960 × 720 Pixel vergrößert und verlustfrei mit cwebp als WebP gespeichert.",
        "Es wurden keine fremden Bilder verwendet.",
        "",
    ]
    for level in range(1, LEVELS + 1):
        params = scene_parameters(level)
        small = draw(params)
        name = f"level-{level:02d}"
        with open(os.path.join(RENDERINGS, name + ".png"), "wb") as out:
            out.write(png_bytes(small))
        with tempfile.TemporaryDirectory() as folder:
            big = os.path.join(folder, name + ".png")
            with open(big, "wb") as out:
                out.write(png_bytes(scaled(small)))
            subprocess.run(
                ["cwebp", "-quiet", "-lossless", "-z", "9", big, "-o",
                 os.path.join(PICTURES, name + ".webp")],
                check=True,
            )
        lines.append(
            f"{name}.webp: vergrößert aus tools/stix-pictures/renderings/{name}.png; "
            f"Generator draw_city.py, Level {level}, Tageszeit {params['time']}, "
            f"Farbton {params['hue']}°, Startwert {params['seed']}"
        )
    with open(os.path.join(PICTURES, "BILDQUELLEN.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
