#!/usr/bin/env python3
"""An independent packer of blend gain files, for the tests: writes the file
of a panel of WIDTH x ROWS whose 10-bit pixel values follow the formula below.

    dbf_reference.py WIDTH ROWS OUTPUT
"""
import sys


def value(x, y):
    return (x * 37 + y * 101 + (x * y) % 17) % 1024


def header(width, rows):
    head = bytearray(b"0" * 32)
    head[0:4] = b"DBF0"
    head[4:5] = b"0" if width == 3840 else b"1"
    head[5:9] = b"%04x" % (width % 65536)
    head[9:13] = b"%04x" % (rows % 65536)
    head[30:32] = b"%02x" % (sum(head[:30]) % 256)
    return bytes(head)


def body(width, rows):
    out = bytearray()
    for y in range(rows):
        for g in range(width // 6):
            v = [value(6 * g + j, y) for j in range(6)]
            out += bytes(p >> 2 for p in v)
            out.append((v[0] & 3) | (v[1] & 3) << 2 | (v[2] & 3) << 4 | (v[3] & 3) << 6)
            out.append((v[4] & 3) | (v[5] & 3) << 2)
    return bytes(out)


def main():
    width, rows, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    data = body(width, rows)
    total = sum(data[i] | data[i + 1] << 8 for i in range(0, len(data), 2)) % 65536
    with open(path, "wb") as f:
        f.write(header(width, rows) + data + b"%04x" % total)


if __name__ == "__main__":
    main()
