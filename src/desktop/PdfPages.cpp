#include "desktop/PdfPages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMap>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <utility>

namespace desktop {
namespace {

// The extent of content; a page cut above it goes lead higher (a table
// row's padding and border belong to the row).
struct Span {
    qreal top;
    qreal bottom;
    qreal lead = 0;
    bool keepWithNext = false;  // a heading
};

// What must stay together on one page: each paragraph outside tables, each
// table row whole (its padding and borders included), each heading with what
// follows it.
QList<Span> unbreakableSpans(QTextDocument& document) {
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    // Padding and borders are written in CSS pixels and laid out in the
    // device's.
    const qreal scale = layout.paintDevice() ? layout.paintDevice()->logicalDpiY() / 96.0 : 1.0;
    QList<Span> spans;
    QMap<std::pair<QTextTable*, int>, int> rowSpan;  // a table row's entry in spans
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible() || !block.layout()) continue;
        const QRectF rect = layout.blockBoundingRect(block);
        QTextCursor cursor(block);
        if (QTextTable* table = cursor.currentTable()) {
            const int row = table->cellAt(cursor).row();
            const QTextTableFormat format = table->format();
            const qreal lead = (format.cellPadding() + format.border() + format.cellSpacing()) * scale;
            const auto key = std::make_pair(table, row);
            const auto found = rowSpan.constFind(key);
            if (found == rowSpan.constEnd()) {
                rowSpan.insert(key, spans.size());
                spans.append({rect.top(), rect.bottom(), lead});
            } else {
                Span& span = spans[*found];
                span.top = std::min(span.top, rect.top());
                span.bottom = std::max(span.bottom, rect.bottom());
            }
            continue;
        }
        // A paragraph stays whole: a page cut between two lines of one block
        // would write the line above the cut on the next page too, clipped
        // away but there for copy and search.
        const bool heading = block.blockFormat().headingLevel() > 0;
        const QTextLayout& lines = *block.layout();
        if (lines.lineCount() == 0) continue;
        const QRectF first = lines.lineAt(0).rect().translated(rect.topLeft());
        const QRectF last = lines.lineAt(lines.lineCount() - 1).rect().translated(rect.topLeft());
        spans.append({first.top(), last.bottom(), 0, heading});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.top < b.top; });

    // Overlapping spans (a table inside a table's row) are one; a heading
    // joins what comes next.
    QList<Span> merged;
    for (const Span& span : spans) {
        if (!merged.isEmpty() && (span.top < merged.last().bottom || merged.last().keepWithNext)) {
            Span& last = merged.last();
            last.bottom = std::max(last.bottom, span.bottom);
            last.lead = std::max(last.lead, last.top - (span.top - span.lead));
            last.keepWithNext = span.keepWithNext;
        } else {
            merged.append(span);
        }
    }
    return merged;
}

}  // namespace

QList<PageSlice> pageSlices(QTextDocument& document, qreal pageHeight) {
    const QList<Span> spans = unbreakableSpans(document);
    const qreal end = document.documentLayout()->documentSize().height();
    QList<PageSlice> pages;
    qreal top = 0;
    while (top < end) {
        qreal cut = std::min(top + pageHeight, end);
        for (const Span& span : spans) {
            const qreal start = span.top - span.lead;
            if (start >= cut) break;
            // A span the page's foot would cut goes to the next page, unless
            // it begins the page (then it is taller than a page).
            if (span.bottom > cut && start > top) cut = start;
        }
        pages.append({top, cut});
        top = cut;
    }
    if (pages.isEmpty()) pages.append({0, 0});
    return pages;
}

void printOnPages(QTextDocument& document, QPagedPaintDevice& device) {
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The page number ("2 / 5") at the foot of every page, so that a
    // printed report can be put back in order.
    QFont footerFont = document.defaultFont();
    footerFont.setPointSizeF(footerFont.pointSizeF() * 0.8);
    const QFontMetricsF footerMetrics(footerFont, &device);
    const qreal footerHeight = footerMetrics.height() * 2;

    // One long page; the slices make the real ones.
    document.setPageSize(QSizeF(paper.width(), -1));
    const QList<PageSlice> pages = pageSlices(document, paper.height() - footerHeight);

    QPainter painter(&device);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) device.newPage();
        const PageSlice& page = pages[i];
        painter.save();
        painter.translate(0, -page.top);
        // Text is written for every line the clip touches, even where the
        // clip hides it: a line that begins at the cut would be on both pages.
        const qreal inside = 0.5;
        document.drawContents(&painter,
                              QRectF(0, page.top + inside, paper.width(), page.bottom - page.top - 2 * inside));
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawText(QRectF(0, paper.height() - footerMetrics.height(), paper.width(), footerMetrics.height()),
                         Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(i + 1).arg(pages.size()));
    }
}

}  // namespace desktop
