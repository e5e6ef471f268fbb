#!/usr/bin/env python3
"""Writes resources/Help.rtf and resources/Metod.rtf from their UTF-8 sources beside this script.

The RTF is what a Windows word processor writes for a Russian document: Windows-1251 with
\\ansicpg1251, every 8-bit character as a \\'hh escape (a character outside the code page
as \\uN with a '?' fallback), a font table with \\fcharset204, a colour table, and
\\pard\\plain paragraphs.

Source markup, one paragraph per block of lines separated by a blank line:
  # text        the title: centred, bold, large
  ## text       a heading: bold, larger than the body
  - text        a bulleted item (one line each; a line indented by two spaces continues it)
  @tabs N N...  tab stops in twips for the table rows that follow
  | a | b |     a table row, its cells at the tab stops; "|!" starts a bold header row
  **text**      bold inside any paragraph
Run: tools/docs/make_rtf.py   (then commit the two .rtf files)
"""
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
RESOURCES = HERE.parent.parent / "resources"

HEADER = (
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset204 Times New Roman;}"
    "{\\f1\\fswiss\\fprq2\\fcharset204 Arial;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green51\\blue102;\\red128\\green0\\blue0;}\r\n"
    "\\viewkind4\\uc1"
)
TITLE = "\\pard\\plain\\qc\\sb120\\sa240\\b\\f1\\fs32\\cf2 "
HEADING = "\\pard\\plain\\keepn\\sb240\\sa120\\b\\f1\\fs28\\cf2 "
BODY = "\\pard\\plain\\qj\\sa120\\f0\\fs24 "
BULLET = "\\pard\\plain\\qj\\li567\\fi-283\\sa60\\tx567\\f0\\fs24 \\'95\\tab "
ROW = "\\pard\\plain\\li284{spacing}{tabs}\\f0\\fs22 "


def escape(text):
    """Text as RTF: specials escaped, 8-bit characters as \\'hh, others as \\uN?."""
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 0x80:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode("cp1251")[0])
            except UnicodeEncodeError:
                code = ord(ch)
                out.append("\\u%d?" % (code - 65536 if code > 32767 else code))
    return "".join(out)


def inline(text):
    """Escaped text with **bold** spans."""
    parts = re.split(r"\*\*(.+?)\*\*", text)
    out = []
    for i, part in enumerate(parts):
        out.append("{\\b " + escape(part) + "}" if i % 2 else escape(part))
    return "".join(out)


def wrap(line):
    """Breaks an RTF line after literal spaces, as word processors keep lines short."""
    out, length = [], 0
    for token in re.split(r"( )", line):
        out.append(token)
        length += len(token)
        if token == " " and length > 76:  # a newline is no text in RTF, also after a delimiter
            out.append("\r\n")
            length = 0
    return "".join(out)


def paragraphs(source):
    block = []
    for line in source.splitlines():
        if not line.strip():
            if block:
                yield block
            block = []
        elif line.startswith("  ") and block:
            block[-1] += " " + line.strip()
        else:
            block.append(line.rstrip())
    if block:
        yield block


def convert(source):
    out = [HEADER]
    tabs = ""
    for block in paragraphs(source):
        first = block[0]
        if first.startswith("# "):
            out.append(TITLE + inline(" ".join(block)[2:]) + "\\par")
        elif first.startswith("## "):
            out.append(HEADING + inline(" ".join(block)[3:]) + "\\par")
        elif first.startswith("- "):
            out.extend(BULLET + inline(item[2:]) + "\\par" for item in block)
        elif first.startswith("@tabs ") or first.startswith("|"):
            rows = [line for line in block if not line.startswith("@tabs ")]
            for line in block:
                if line.startswith("@tabs "):
                    tabs = "".join("\\tx" + n for n in line.split()[1:])
                    continue
                bold = line.startswith("|!")
                cells = [c.strip() for c in line.lstrip("|!").rstrip("|").split("|")]
                row = "\\tab ".join(inline(c) for c in cells)
                spacing = "\\sa120" if line is rows[-1] else "\\sa40"  # space after the table
                out.append(ROW.format(spacing=spacing, tabs=tabs) + ("{\\b " + row + "}" if bold else row) + "\\par")
        else:
            out.append(BODY + inline(" ".join(block)) + "\\par")
    out.append("}")
    lines = "\r\n".join(out).split("\r\n")
    return "\r\n".join(wrap(line) if line.startswith("\\pard") else line for line in lines) + "\r\n"


def main():
    for name in ("Help", "Metod"):
        source = (HERE / (name + ".txt")).read_text(encoding="utf-8")
        rtf = convert(source)
        (RESOURCES / (name + ".rtf")).write_bytes(rtf.encode("ascii"))
        print("wrote", RESOURCES / (name + ".rtf"), len(rtf), "bytes")


if __name__ == "__main__":
    main()
