#!/usr/bin/env python3
"""Prints the text of every page of a PDF that Qt wrote: one line per text object (BT ... ET),
its characters decoded through the fonts' ToUnicode maps, and a line "== page N" before each
page. Where and how large the glyphs stand is left out, and a blank reads as a space: two
systems that draw the same page print the same lines. Reads the PDF through `qpdf --qdf`, which leaves every object and
stream uncompressed and in page order.
usage: pdf_page_texts.py FILE.pdf"""
import re
import subprocess
import sys

qdf = subprocess.run(["qpdf", "--qdf", "--object-streams=disable", sys.argv[1], "-"],
                     check=True, capture_output=True).stdout
objects = {int(number): body for number, body in
           re.findall(rb"^(\d+) 0 obj\n(.*?)\nendobj$", qdf, re.S | re.M)}


def ref(body, key):
    found = re.search(rb"/" + key + rb" (\d+) 0 R", body)
    return int(found.group(1)) if found else None


def stream(number):
    found = re.search(rb"\nstream\n(.*)\nendstream", objects[number], re.S)
    return found.group(1) if found else b""


def unicode_map(number):
    """The glyph codes of a ToUnicode CMap and their texts."""
    cmap = stream(number)
    codes = {}
    for block in re.findall(rb"beginbfchar(.*?)endbfchar", cmap, re.S):
        for code, text in re.findall(rb"<([0-9a-fA-F]+)>\s*<([0-9a-fA-F]+)>", block):
            codes[int(code, 16)] = bytes.fromhex(text.decode()).decode("utf-16-be")
    for block in re.findall(rb"beginbfrange(.*?)endbfrange", cmap, re.S):
        for first, last, target in re.findall(rb"<([0-9a-fA-F]+)>\s*<([0-9a-fA-F]+)>\s*(\[[^\]]*\]|<[0-9a-fA-F]+>)", block):
            first, last = int(first, 16), int(last, 16)
            texts = re.findall(rb"<([0-9a-fA-F]+)>", target)
            for code in range(first, last + 1):
                if target.startswith(b"["):
                    text = bytes.fromhex(texts[code - first].decode())
                else:
                    start = int(texts[0], 16) + code - first
                    text = start.to_bytes(2, "big")
                codes[code] = text.decode("utf-16-be")
    return codes


def fonts(page):
    resources = objects[ref(page, rb"Resources")] if ref(page, rb"Resources") else page
    found = re.search(rb"/Font\s*<<(.*?)>>", resources, re.S)
    named = {}
    for name, number in re.findall(rb"/(\w+) (\d+) 0 R", found.group(1) if found else b""):
        to_unicode = ref(objects[int(number)], rb"ToUnicode")
        named[name] = unicode_map(to_unicode) if to_unicode else {}
    return named


pages = [body for _, body in sorted(objects.items()) if re.search(rb"/Type /Page\b(?!s)", body)]
out = []
for index, page in enumerate(pages, 1):
    out.append("== page %d" % index)
    named = fonts(page)
    codes = {}
    for text_object in re.findall(rb"\bBT\b(.*?)\bET\b", stream(ref(page, rb"Contents")), re.S):
        line = []
        for font, hexes in re.findall(rb"/(\w+) [\d.]+ Tf|<([0-9a-fA-F]*)> Tj", text_object):
            if font:
                codes = named.get(font, {})
                continue
            for at in range(0, len(hexes), 4):
                line.append(codes.get(int(hexes[at:at + 4], 16), "\ufffd"))
        # One blank glyph stands for the space and the tab, and a font's map may name either.
        out.append("".join(line).replace("\t", " "))
sys.stdout.write("\n".join(out) + "\n")
