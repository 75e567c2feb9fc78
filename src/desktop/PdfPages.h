#pragma once
// Printing a text document on pages without cutting through a table row or
// a paragraph, and without leaving a heading alone at a page's foot: Qt's
// own pagination splits a row whose first line still fits. Each line is
// written on one page only.

#include <QList>

class QPagedPaintDevice;
class QTextDocument;

namespace desktop {

// A part of the document, top to bottom in its pixels, that one page shows.
struct PageSlice {
    qreal top;
    qreal bottom;
};

// Where the pages of a document laid out as one long page begin and end:
// every page at most pageHeight high, cut between table rows and
// paragraphs, a heading kept with what follows it. Something taller than a page is cut
// where the page ends.
QList<PageSlice> pageSlices(QTextDocument& document, qreal pageHeight);

// Lays the document out on the device's pages and paints them; the document
// must already measure with the device (its layout's paint device).
void printOnPages(QTextDocument& document, QPagedPaintDevice& device);

}  // namespace desktop
