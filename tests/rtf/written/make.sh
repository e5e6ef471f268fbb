#!/usr/bin/env bash
# Writes the test documents again from their sources, as their writers make them:
#   method.rtf        pandoc, from method.md (a table, a picture, a footnote, raised and lowered text, links)
#   coefficients.rtf  LibreOffice Writer, from coefficients.html (merged cells, <sup>/<sub>, a picture, a link)
#   manual.rtf        LibreOffice Writer, from manual.fodt (tab stop kinds, a footnote, merged cells,
#                     a picture in a shape, a link, highlighting, small capitals, capitals, double
#                     underline, a page break before)
# The tests read the committed RTF; run this only to see what a newer writer makes of the same text.
set -euo pipefail
cd "$(dirname "$0")"
pandoc -s method.md -o method.rtf
export HOME=${TMPDIR:-/tmp}/morx-soffice-home
soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf coefficients.html >/dev/null
soffice --headless --convert-to rtf manual.fodt >/dev/null
