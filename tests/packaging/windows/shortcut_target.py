#!/usr/bin/env python3
"""Prints the target path of a Windows shortcut (.lnk), from its LinkInfo's local base path as
the shell link format lays it out: the header (0x4C bytes, its flags at 0x14), the item-ID
list when the flags say so, then the LinkInfo with its offsets to the ANSI and, when the
LinkInfo's header is long enough, the Unicode base path.
usage: shortcut_target.py FILE.lnk"""
import struct
import sys

data = open(sys.argv[1], "rb").read()
if struct.unpack_from("<I", data, 0)[0] != 0x4C:
    sys.exit("not a shell link")
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x1:  # HasLinkTargetIDList
    at += 2 + struct.unpack_from("<H", data, at)[0]
if not flags & 0x2:  # HasLinkInfo
    sys.exit("the shortcut has no link information")
header_size = struct.unpack_from("<I", data, at + 4)[0]
info_flags = struct.unpack_from("<I", data, at + 8)[0]
if not info_flags & 0x1:  # VolumeIDAndLocalBasePath
    sys.exit("the shortcut names no local path")
if header_size >= 0x24:
    start = at + struct.unpack_from("<I", data, at + 0x1C)[0]
    end = start
    while data[end:end + 2] != b"\0\0":
        end += 2
    print(data[start:end].decode("utf-16-le"))
else:
    start = at + struct.unpack_from("<I", data, at + 0x10)[0]
    print(data[start:data.index(b"\0", start)].decode("cp1251"))
