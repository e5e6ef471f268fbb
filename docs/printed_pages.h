#pragma once
// Prints a document as the viewer shows it, inside the page margins the document sets.

class QPrinter;
class QTextDocument;

namespace morx {

// Lays a copy of `shown` out in the screen's pixels, as the viewer does, over the page's
// printable area less the document's margins, and draws each page scaled to the printer's
// resolution: indents, tab stops, tables, pictures and small capitals print at the sizes they
// show at. The toolkit's own printing lays the text out at the printer's resolution, where it
// takes the document's lengths (given in screen pixels) in the printer's far smaller ones.
void PrintAsShown(const QTextDocument& shown, QPrinter& printer);

}  // namespace morx
