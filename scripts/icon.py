#!/usr/bin/env python3
"""Makes the program's icon from one of its own portraits: the circle of the figure, the
texts around it left out, scaled and set on a transparent square of SIZE pixels (256 by
default).

    build/portrait --render 1013 3 /tmp/p.png && scripts/icon.py /tmp/p.png data/portrait.png
    scripts/icon.py /tmp/p.png web/icon-192.png 192    # the page's icons, 192 and 512
"""
import struct
import sys
import zlib


def read_indexed_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, palette = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 3, "an 8-bit indexed image is expected"
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    rows, prev, stride = [], bytearray(width), width + 1
    for y in range(height):
        kind, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
        for x in range(width):
            a = line[x - 1] if x else 0
            b = prev[x]
            c = prev[x - 1] if x else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[x] = (line[x] + pred) & 255
        rows.append(line)
        prev = line
    return width, height, rows, palette


def write_rgba_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(v for px in pixels[y] for v in px) for y in range(size))
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    open(path, "wb").write(png)


def main(source, target, size=256):
    width, height, rows, palette = read_indexed_png(source)
    cx, cy, radius, side = 319, 240, 240, 480
    left, top = cx - side // 2, 0
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    # The circle fills 15/16 of the square, as the 240 px figure does in 256.
    inner = size * 15 // 16
    margin = (size - inner) // 2
    for y in range(inner):
        y0, y1 = y * side // inner, max(y * side // inner + 1, (y + 1) * side // inner)
        for x in range(inner):
            x0, x1 = x * side // inner, max(x * side // inner + 1, (x + 1) * side // inner)
            total, inside, count = [0, 0, 0], 0, 0
            for py in range(top + y0, top + y1):
                for px in range(left + x0, left + x1):
                    count += 1
                    if (px - cx) ** 2 + (py - cy) ** 2 > radius ** 2 or py >= height:
                        continue
                    inside += 1
                    for k in range(3):
                        total[k] += palette[rows[py][px]][k]
            if inside:
                pixels[margin + y][margin + x] = tuple(t // inside for t in total) + (255 * inside // count,)
    write_rgba_png(target, size, pixels)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 256)
