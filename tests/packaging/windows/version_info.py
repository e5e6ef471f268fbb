#!/usr/bin/env python3
"""Prints the version information of a Windows resource (a VS_VERSIONINFO block, as
`wrestool -x --raw -t 16` extracts it): the fixed part's file and product versions, then each
text of its string tables, as name=value lines.

usage: version_info.py < VERSION_RESOURCE"""
import struct
import sys


def node(data, at):
    """One node of the tree: its key, value bytes, children and the offset past it."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    size = value_length * 2 if kind == 1 else value_length  # texts count UTF-16 units
    value = data[value_at:value_at + size]
    children = []
    child = (value_at + size + 3) & ~3
    while child < end:
        children.append(node(data, child))
        child = (children[-1][3] + 3) & ~3
    return key, value, children, end


def dotted(ms, ls):
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


def main():
    data = sys.stdin.buffer.read()
    key, value, children, _ = node(data, 0)
    if key != "VS_VERSION_INFO":
        sys.exit("not a version resource")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", value)
    if signature != 0xFEEF04BD:
        sys.exit("no fixed file information")
    print(f"fixed FileVersion={dotted(file_ms, file_ls)}")
    print(f"fixed ProductVersion={dotted(product_ms, product_ls)}")
    for name, _, tables, _ in children:
        if name != "StringFileInfo":
            continue
        for table, _, texts, _ in tables:
            for text, text_value, _, _ in texts:
                print(f"{table} {text}={text_value.decode('utf-16-le').rstrip(chr(0))}")


main()
