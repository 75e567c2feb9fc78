// The first page's categories and weak points, the track bars' keys and
// accessible names in the real window, and the PDF pages that never cut a
// table row.
#include <gtest/gtest.h>

#include <QDir>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <fstream>
#include <stdexcept>

#include "ProgramWindow.h"
#include "app/main.h"
#include "desktop/PdfPages.h"
#include "desktop/QtPlatform.h"
#include "desktop/Window.h"
#include "files/WholeFile.h"
#include "ui/UserActions.h"

namespace {

// Unlike the other fixtures, this one writes the language file before create(), so that form
// creation already finds it; the two clicks then pass the start screen and the list, and every
// test here begins on the open editor.
struct SummaryWindowTest : ProgramWindow {
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The file holds only "0" and a newline; the German captions checked below ("Gewichtung",
        // "Bewertung") come with it.
        std::ofstream((folder + "lang.txt").toStdString()) << "0\n";
        create();
        QTest::mouseClick(&widget<QPushButton>("ButStartSTART"), Qt::LeftButton);
        QTest::mouseClick(&widget<QPushButton>("ButMainNEU"), Qt::LeftButton);
        // Asked of the real widget, not the model, so a panel the model shows but the window left
        // hidden fails here.
        ASSERT_TRUE(widget("PanAppDet").isVisible());
    }
};

// Each step's value builds on the one before, on the same weight slider: Right and Right give 1
// and 2, PageUp adds ten to 12, Up and Left go to 13 and back to 12, PageDown gives 2, Down 1, End
// 100, PageUp at the top stays at 100, and Home returns to 0.
TEST_F(SummaryWindowTest, ArrowKeysMoveABarOneStepAndPageKeysTen) {
    ui::Criterion& criterion = c.criterion({2, 1});
    auto& slider = widget<QSlider>(criterion.weightBar->name());
    // The name labels the failure output of each step, since the key code alone prints as a bare
    // number.
    struct Step {
        Qt::Key key;
        const char* name;
        float value;
    };
    const Step steps[] = {{Qt::Key_Right, "Right", 1},     {Qt::Key_Right, "Right", 2}, {Qt::Key_PageUp, "PageUp", 12},
                          {Qt::Key_Up, "Up", 13},          {Qt::Key_Left, "Left", 12},  {Qt::Key_PageDown, "PageDown", 2},
                          {Qt::Key_Down, "Down", 1},       {Qt::Key_End, "End", 100},   {Qt::Key_PageUp, "PageUp", 100},
                          {Qt::Key_Home, "Home", 0}};
    for (const Step& step : steps) {
        QTest::keyClick(&slider, step.key);
        SCOPED_TRACE(step.name);
        // The model's value after the key, compared as float because the bar holds fractional
        // values.
        EXPECT_FLOAT_EQ(criterion.weightBar->value(), step.value);
        // The label next to the bar shows the same whole number as text, e.g. "12" after the first
        // PageUp.
        EXPECT_EQ(widget<QLabel>(criterion.weightLabel->name()).text(), QString::number(step.value));
    }
}

// The bars are named by the criterion's question, with a prefix saying which of its two bars it
// is.
TEST_F(SummaryWindowTest, BarsTellTheirQuestionAndValueToAssistiveTechnology) {
    ui::Criterion& criterion = c.criterion({4, 2});
    auto& weight = widget<QSlider>(criterion.weightBar->name());
    auto& rating = widget<QSlider>(criterion.ratingBar->name());
    const QString question = QString::fromStdString(criterion.question->text());
    ASSERT_FALSE(question.isEmpty());
    EXPECT_EQ(weight.accessibleName(), "Gewichtung: " + question);
    EXPECT_EQ(rating.accessibleName(), "Bewertung: " + question);

    // Two PageUp keys from 0 put the rating at 20, which the description reads back as "20 %".
    QTest::keyClick(&rating, Qt::Key_PageUp);
    QTest::keyClick(&rating, Qt::Key_PageUp);
    // Read through Qt's accessibility layer, the interface assistive tools query, and not through
    // the widget's own properties.
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&rating);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->text(QAccessible::Name), "Bewertung: " + question);
    EXPECT_EQ(reading->text(QAccessible::Description), "20 %");
    // The rule that weights a rated criterion is read as well.
    EXPECT_EQ(weight.accessibleDescription(), "1 %");

    // A free criterion's bars take the typed question.
    ui::Criterion& free = c.criterion({4, 10});
    // Typed through the model inside dispatch, so the edit's handlers run and rename the weight
    // bar after the new question.
    form1.form.dispatch([&] { ui::user::type(*free.questionEdit, "Gibt es Lernkarten?"); });
    EXPECT_EQ(widget<QSlider>(free.weightBar->name()).accessibleName(), "Gewichtung: Gibt es Lernkarten?");
}

// The slides alone change nothing on the first page: meters and memo are filled only when the
// first page's tab is clicked.
TEST_F(SummaryWindowTest, TheFirstPageShowsTheCategoriesAndWeakPointsOfTheLastComputation) {
    form1.form.dispatch([&] {
        ui::user::slide(*c.criterion({2, 1}).weightBar, 100);
        ui::user::slide(*c.criterion({2, 1}).ratingBar, 60);
        ui::user::slide(*c.criterion({7, 3}).weightBar, 90);
        ui::user::slide(*c.criterion({7, 3}).ratingBar, 10);
    });
    // Meter and memo are read before the click to prove they still show nothing.
    auto& basis = widget<QProgressBar>("MeterADT1Kat2");
    auto& memo = widget<QPlainTextEdit>("MemoADT1Schwach");
    EXPECT_EQ(basis.value(), 0);
    EXPECT_TRUE(memo.toPlainText().isEmpty());

    // Clicking the first page's tab item runs the computation. The numbers match weight times
    // rating over 100 for these lone criteria: 100 × 60 / 100 = 60 and 90 × 10 / 100 = 9.
    form1.form.dispatch([&] { ui::user::click(c.TabItem01); });
    EXPECT_EQ(basis.value(), 60);
    // The meter's colour lives in its style sheet, so the sheet's text is checked; the sheet is
    // printed when the check fails.
    EXPECT_TRUE(basis.styleSheet().contains("#ffffff00")) << basis.styleSheet().toStdString();
    EXPECT_EQ(widget<QLabel>("LabADT1Kat2").text(), "60");
    EXPECT_EQ(widget<QLabel>("LabADT1Kat7").text(), "9");
    EXPECT_TRUE(widget<QProgressBar>("MeterADT1Kat7").styleSheet().contains("#ffff0000"));
    // A category with no weighted criterion shows a dash and an empty meter, not 0 as a result.
    EXPECT_EQ(widget<QLabel>("LabADT1Kat3").text(), "–");
    EXPECT_EQ(widget<QProgressBar>("MeterADT1Kat3").value(), 0);
    // The weak point is listed as its category's caption followed by the criterion's question.
    EXPECT_EQ(memo.toPlainText(), QString::fromStdString("Attraktivität: " + c.criterion({7, 3}).question->text()));
    EXPECT_TRUE(memo.isReadOnly());
}

// Every fixed criterion gets full weight and no rating, so the memo fills with many lines.
TEST_F(SummaryWindowTest, ManyWeakPointsAreShownFromTheFirst) {
    form1.form.dispatch([&] {
        for (ui::Criterion& criterion : c.criteria) {
            if (criterion.role != ui::SlotRole::Fixed) continue;
            ui::user::slide(*criterion.weightBar, 100);
            ui::user::slide(*criterion.ratingBar, 0);
        }
    });
    // From another page, as the user comes back to the first.
    QTest::mouseClick(widget<QTabWidget>("TConAD").tabBar(), Qt::LeftButton, {},
                      widget<QTabWidget>("TConAD").tabBar()->tabRect(4).center());
    // The move from the fifth tab back to the first is what runs the computation here, through the
    // tab click.
    QTest::mouseClick(widget<QTabWidget>("TConAD").tabBar(), Qt::LeftButton, {},
                      widget<QTabWidget>("TConAD").tabBar()->tabRect(0).center());
    // The model's memo and the widget's document must hold the same 67 lines.
    ASSERT_EQ(c.MemoADT1Schwach.lines().size(), 67u);
    auto& memo = widget<QPlainTextEdit>("MemoADT1Schwach");
    // Lets the window apply the memo's text and layout before its blocks and scroll bar are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(memo.document()->blockCount(), 67);
    // The memo is shown from its first line, not scrolled to where its text ends.
    EXPECT_EQ(memo.verticalScrollBar()->value(), 0);
}

// --- PDF pages --------------------------------------------------------------------

// The extents of a document's table rows, in its pixels.
QList<QPair<qreal, qreal>> tableRows(QTextDocument& document) {
    // Rows are keyed by table and row so that row 3 of one table is not merged with row 3 of
    // another; each cell of a row is a block of its own, and the min and max below widen the
    // extent to cover them all.
    QMap<QPair<QTextTable*, int>, QPair<qreal, qreal>> rows;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextTable* table = cursor.currentTable();
        if (!table) continue;
        const QRectF rect = document.documentLayout()->blockBoundingRect(block);
        const auto key = qMakePair(table, table->cellAt(cursor).row());
        // The first block of a row seeds its extent; later blocks only widen it.
        if (!rows.contains(key)) rows[key] = {rect.top(), rect.bottom()};
        rows[key].first = std::min(rows[key].first, rect.top());
        rows[key].second = std::max(rows[key].second, rect.bottom());
    }
    // Ordered by the map's key, not by position on the page; the caller only checks each row, so
    // the order does not matter.
    return rows.values();
}

// Six headed tables of nine rows, each row one to five lines high: (row × 7 + table) % 5 + 1
// lines, so row 1 of table 0 has 3. Laid out 400 px wide and cut into pages of at most 300 px.
TEST(PdfPages, NoPageCutsThroughATableRowOrLeavesAHeadingAtItsFoot) {
    QString html = "<h1>Titel</h1>";
    for (int table = 0; table < 6; ++table) {
        html += QString("<h3>Tabelle %1</h3><table border=\"1\" cellpadding=\"3\" width=\"100%\">").arg(table);
        for (int row = 0; row < 9; ++row) {
            html += "<tr><td>";
            // Rows of one to five lines.
            for (int line = 0; line <= (row * 7 + table) % 5; ++line) html += QString("Zeile %1<br>").arg(line);
            html += "</td><td>50 %</td></tr>";
        }
        html += "</table>";
    }
    QTextDocument document;
    document.setHtml(html);
    document.setTextWidth(400);
    const qreal pageHeight = 300;
    const QList<desktop::PageSlice> pages = desktop::pageSlices(document, pageHeight);
    ASSERT_GT(pages.size(), 3);
    // The slices together must cover the document from its top to its very end.
    EXPECT_EQ(pages.first().top, 0);
    EXPECT_EQ(pages.last().bottom, document.documentLayout()->documentSize().height());

    const QList<QPair<qreal, qreal>> rows = tableRows(document);
    ASSERT_EQ(rows.size(), 6 * 9);
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const desktop::PageSlice& page = pages[i];
        EXPECT_GT(page.bottom, page.top);
        EXPECT_LE(page.bottom - page.top, pageHeight);
        if (i > 0) {
            // No gap and no overlap between one page and the next.
            EXPECT_EQ(page.top, pages[i - 1].bottom);
        }
        // A row is cut when a page's foot falls strictly inside it; a foot exactly on a row's edge
        // is allowed.
        for (const auto& [top, bottom] : rows)
            EXPECT_FALSE(top < page.bottom && page.bottom < bottom) << "row " << top << "-" << bottom << " cut at "
                                                                    << page.bottom;
        // The last line of a page is no heading.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // Only heading blocks, those of the h1 and h3 tags, are checked.
            if (block.blockFormat().headingLevel() == 0) continue;
            const QRectF rect = document.documentLayout()->blockBoundingRect(block);
            // A heading wholly on this page must end at least 40 px above its foot, leaving room
            // for what follows it.
            if (rect.top() >= page.top && rect.bottom() <= page.bottom) {
                EXPECT_LT(rect.bottom() + 40, page.bottom) << block.text().toStdString() << " at a page's foot";
            }
        }
    }
}

// The text of each page of a PDF as pdftotext reads it (poppler-utils):
// what is written on a page counts, seen or not.
QStringList pdfPageTexts(const QString& pdf) {
    // The page count comes from the "Pages:" line of pdfinfo; without such a line the count reads
    // as 0 and the list comes back empty.
    QProcess info;
    info.start("pdfinfo", {pdf});
    // Each tool gets 30 seconds; one that does not finish or fails ends the test with an
    // exception.
    if (!info.waitForFinished(30000) || info.exitCode() != 0) throw std::runtime_error("pdfinfo did not run");
    const QRegularExpressionMatch pages =
        QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(info.readAllStandardOutput()));
    QStringList texts;
    for (int page = 1; page <= pages.captured(1).toInt(); ++page) {
        QProcess text;
        // One page at a time: -f and -l give the same page, and "-" sends the text to standard
        // output.
        text.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        if (!text.waitForFinished(30000) || text.exitCode() != 0) throw std::runtime_error("pdftotext did not run");
        texts << QString::fromUtf8(text.readAllStandardOutput());
    }
    return texts;
}

// Fourteen parts under their own headings: even parts are tables of six rows of one to five lines,
// odd parts a paragraph of 9 + part lines, so part 3 has 12.
TEST(PdfPages, EveryLineIsWrittenOnOnePageOnly) {
    // Headings, table rows of one to five lines and paragraphs of many, each
    // line with a text of its own, over several pages: a line that touches
    // a page's cut must not be written, clipped away, on the other page too.
    QStringList lines;
    QString html = "<h1>Titel</h1>";
    for (int part = 0; part < 14; ++part) {
        // Zero-padded to two digits, so part 3 is "Kopf-03".
        const QString heading = QString("Kopf-%1").arg(part, 2, 10, QChar('0'));
        lines << heading;
        html += "<h3>" + heading + "</h3>";
        if (part % 2 == 0) {
            html += "<table border=\"1\" cellpadding=\"3\" width=\"100%\">";
            for (int row = 0; row < 6; ++row) {
                html += "<tr><td>";
                for (int line = 0; line <= (row * 7 + part) % 5; ++line) {
                    lines << QString("Zeile-%1-%2-%3").arg(part).arg(row).arg(line);
                    html += lines.last() + "<br>";
                }
                html += "</td><td>50 %</td></tr>";
            }
            html += "</table>";
        } else {
            html += "<p>";
            for (int line = 0; line < 9 + part; ++line) {
                lines << QString("Absatz-%1-%2").arg(part).arg(line);
                html += lines.last() + "<br>";
            }
            html += "</p>";
        }
    }
    QTemporaryDir dir;
    desktop::QtPlatform platform{(dir.path() + "/").toStdString()};
    const QString pdf = dir.path() + "/seiten.pdf";
    // A false result of writeWhole is what this test takes for a written file.
    ASSERT_FALSE(files::writeWhole(pdf.toStdString(), platform.pdfOf(html.toStdString())));
    const QStringList pages = pdfPageTexts(pdf);
    // Fewer than three pages would leave too few cuts for the check to mean anything.
    ASSERT_GE(pages.size(), 3);
    for (const QString& line : lines) {
        // Whole words only: "Zeile-1-2-3" is no "Zeile-1-2-30".
        const QRegularExpression word("(^|\\s)" + QRegularExpression::escape(line) + "(\\s|$)");
        QList<int> on;
        for (int page = 0; page < pages.size(); ++page)
            if (word.match(pages[page]).hasMatch()) on << page + 1;
        // The lambda joins the page numbers the line was found on, for the failure message.
        EXPECT_EQ(on.size(), 1) << line.toStdString() << " on pages " << QStringList([&] {
            QStringList numbers;
            for (int page : on) numbers << QString::number(page);
            return numbers;
        }()).join(",").toStdString();
    }
}

TEST(PdfPages, ThePdfIsMadeInMemoryForTheCallerToWrite) {
    QTemporaryDir dir;
    desktop::QtPlatform platform{(dir.path() + "/").toStdString()};
    const std::string pdf = platform.pdfOf("<h1>Bericht</h1><p>Zahlenreise</p>");
    // A PDF starts with "%PDF-" and has "%%EOF" after it, so the bytes form a whole file.
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    // Nothing is written by making it.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
