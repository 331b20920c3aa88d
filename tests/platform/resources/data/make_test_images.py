#!/usr/bin/env python3
"""Writes the small BMP, cursor and icon files that the resource tests embed.

Run it in this directory; the files are committed, so this is only needed to change them.
"""
import struct


def info_header(w, h, bpp, colors, size_image=0):
    return struct.pack('<IiiHHIIiiII', 40, w, h, 1, bpp, 0, size_image, 2835, 2835, colors, colors)


def mask_rows(w, h, transparent):
    mstride = (w + 31) // 32 * 4
    out = b''
    for y in reversed(range(h)):
        bits = bytearray(mstride)
        for x in range(w):
            if transparent(x, y):
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bytes(bits)
    return out


def picture():
    # 5x3 at 8 bits: odd width so rows carry padding; a full 256-entry colour table.
    # Entry i is red i, green 255 - i, blue 7 * i; the pixel at x, y (from the top) is 16 * y + x.
    w, h = 5, 3
    stride = (w * 8 + 31) // 32 * 4
    palette = b''.join(struct.pack('<BBBB', (i * 7) & 255, 255 - i, i, 0) for i in range(256))
    rows = b''
    for y in reversed(range(h)):  # bottom-up
        rows += bytes(y * 16 + x for x in range(w)) + b'\0' * (stride - w)
    dib = info_header(w, h, 8, 256, len(rows)) + palette + rows
    off = 14 + 40 + len(palette)
    return b'BM' + struct.pack('<IHHI', 14 + len(dib), 0, 0, off) + dib


def cursor():
    # 8x8 at 1 bit: white where x == y, black elsewhere; only the top-left 4x4 is opaque.
    # Hot spot 3, 5.
    cw = 8
    cstride = (cw + 31) // 32 * 4
    xor = b''
    for y in reversed(range(cw)):
        bits = bytearray(cstride)
        for x in range(cw):
            if x == y:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += bytes(bits)
    img = info_header(cw, cw * 2, 1, 2) + bytes([0, 0, 0, 0, 255, 255, 255, 0]) + xor + \
        mask_rows(cw, cw, lambda x, y: not (x < 4 and y < 4))
    return struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', cw, cw, 2, 0, 3, 5, len(img), 22) + img


def icon():
    # 16x16 at 4 bits: colour index x (entry i is red 16 * i), right half transparent by mask.
    # 32x32 at 32 bits with its own alpha: blue 10, green 20, red y, alpha 8 * x.
    pal16 = b''.join(struct.pack('<BBBB', 0, 0, i * 16, 0) for i in range(16))
    s4 = (16 * 4 + 31) // 32 * 4
    x4 = b''
    for y in reversed(range(16)):
        row = bytearray(s4)
        for x in range(16):
            row[x // 2] |= (x % 16) << (4 if x % 2 == 0 else 0)
        x4 += bytes(row)
    img16 = info_header(16, 32, 4, 16) + pal16 + x4 + mask_rows(16, 16, lambda x, y: x >= 8)
    x32 = b''
    for y in reversed(range(32)):
        for x in range(32):
            x32 += struct.pack('<BBBB', 10, 20, y, 8 * x)
    img32 = info_header(32, 64, 32, 0) + x32 + mask_rows(32, 32, lambda x, y: False)
    o1 = 6 + 32
    o2 = o1 + len(img16)
    return struct.pack('<HHH', 0, 1, 2) + \
        struct.pack('<BBBBHHII', 16, 16, 16, 0, 1, 4, len(img16), o1) + \
        struct.pack('<BBBBHHII', 32, 32, 0, 0, 1, 32, len(img32), o2) + img16 + img32


if __name__ == '__main__':
    for name, data in (('picture_5x3_8bit.bmp', picture()), ('cursor_8x8.cur', cursor()),
                       ('icon_16_32.ico', icon())):
        with open(name, 'wb') as f:
            f.write(data)
