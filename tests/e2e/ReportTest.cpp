// A teacher rates a whole app in the real program under X, reads its
// categories and weak points on the first page and makes its report: a PDF
// on A4 pages with its fonts embedded and no table row split across pages.
// Saves the screenshots editor-summary.png and report-page1.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <stdexcept>

#include "Driving.h"
#include "desktop/Program.h"
#include "ui/UserActions.h"

namespace {

// Takes what the program hands to the desktop to open, instead of a viewer.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Runs a poppler tool; its output, or a failure when it cannot run.
QString poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " did not run (Debian package poppler-utils): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text as pdftotext gives it back and as it was written compare alike
// without blanks and hyphens (a line may break after a hyphen, and the
// extraction drops it) and with the font's ligatures undone.
QString squeezed(QString text) {
    text = text.normalized(QString::NormalizationForm_KC);
    return text.remove(QRegularExpression("[\\s\\-]"));
}

struct ReportTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path() + "/";
    std::unique_ptr<desktop::Program> program;
    QWidget* window = nullptr;
    OpenedFiles opened;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(QDir().mkpath(SCREENSHOT_FOLDER));
        QFile lang(folder + "lang.txt");
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write("0\n");
        lang.close();
        program = std::make_unique<desktop::Program>(folder.toStdString());
        program->platform().setFileOpener([this](const QString& path) {
            opened.open(QUrl::fromLocalFile(path));
            return true;
        });
        window = &program->window();
    }

    template <class W = QWidget>
    W& widget(const QString& name) {
        return e2e::widget<W>(*window, name);
    }
    void clickTab(const QString& caption) { e2e::clickTab(widget<QTabWidget>("TConAD"), caption); }
    void typeInto(const char* name, const QString& text) {
        auto& edit = widget<QLineEdit>(name);
        e2e::click(edit);
        QTest::keyClicks(&edit, text);
    }
    QRgb shownColour(QWidget& target, QPoint at) { return e2e::shownColour(*window, target, at); }
};

TEST_F(ReportTest, TheFirstPageExplainsTheValueAndTheReportPrintsIt) {
    ASSERT_TRUE(program->start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    e2e::click(widget("ButStartSTART"));
    e2e::click(widget("ButMainNEU"));
    ASSERT_TRUE(widget("PanAppDet").isVisible());
    typeInto("EditADT101", "Rechenrallye");
    typeInto("EditADT102", "Addition und Subtraktion bis 100");
    typeInto("EditADT103", "Kopfrechnen, Zahlvorstellung");
    typeInto("EditADT104", "https://play.example.org/rechenrallye");

    // Every criterion rated, the free ones with a question: most through the
    // model, a few with the keyboard as a user without a mouse would.
    app::TForm1& f = program->form1();
    f.form.dispatch([&] {
        ui::user::click(f.c.RButADT111);
        ui::user::click(f.c.CkBoxADT103);
        f.c.CoBoxADT101.setItemIndex(1);
        f.c.CoBoxADT102.setItemIndex(3);
        int n = 0;
        for (ui::Criterion& c : f.c.criteria) {
            if (c.role == ui::SlotRole::Hidden) continue;
            if (c.role == ui::SlotRole::Free) {
                ui::user::type(*c.questionEdit, "Eigene Frage: Gibt es eine Ansicht für die Eltern?");
                ui::user::leave(*c.questionEdit);
            }
            ++n;
            ui::user::slide(*c.weightBar, static_cast<float>(30 + (n * 37) % 71));
            ui::user::slide(*c.ratingBar, static_cast<float>((n * 53) % 101));
        }
    });
    clickTab("Technik");
    auto& weight = widget<QSlider>("TBarADT6G01");
    auto& rating = widget<QSlider>("TBarADT6B01");
    weight.setFocus();
    QTest::keyClick(&weight, Qt::Key_End);
    rating.setFocus();
    QTest::keyClick(&rating, Qt::Key_Home);
    QTest::keyClick(&rating, Qt::Key_PageUp);
    QTest::keyClick(&rating, Qt::Key_Right);
    EXPECT_EQ(widget<QLabel>("LabADT6G01").text(), "100");
    EXPECT_EQ(widget<QLabel>("LabADT6B01").text(), "11");
    EXPECT_EQ(rating.accessibleDescription(), "11 %");
    EXPECT_TRUE(rating.accessibleName().startsWith("Bewertung: Kann die App ohne Internetzugang"));

    // Back on the first page: the categories and the weak points.
    clickTab("Allgemein");
    QCoreApplication::processEvents();
    auto& memo = widget<QPlainTextEdit>("MemoADT1Schwach");
    EXPECT_TRUE(memo.toPlainText().contains("Technik: Kann die App ohne Internetzugang genutzt werden?"));
    EXPECT_EQ(memo.document()->blockCount(), static_cast<int>(f.c.MemoADT1Schwach.lines().size()));
    // Read from the first weak point on.
    EXPECT_EQ(memo.verticalScrollBar()->value(), 0);
    for (int t = 2; t <= 10; ++t) {
        SCOPED_TRACE(t);
        auto& meter = widget<QProgressBar>(QString("MeterADT1Kat%1").arg(t));
        const QString text = widget<QLabel>(QString("LabADT1Kat%1").arg(t)).text();
        EXPECT_EQ(meter.value(), text.toInt());
        ASSERT_TRUE(meter.isVisible());
        // The bar is drawn in the list's colour of its value.
        const int v = text.toInt();
        const QRgb colour = v <= 25 ? 0xFFFF0000 : v <= 50 ? 0xFFFFA500 : v <= 75 ? 0xFFFFFF00 : 0xFF008000;
        if (v >= 5) {
            const QPoint inFill(meter.width() * v / 200, meter.height() / 2);
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownColour(meter, inFill) == colour; }))
                << std::hex << shownColour(meter, inFill) << " not " << colour;
        }
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().save(e2e::screenshotPath("editor-summary")));

    // The report: the chooser suggests the app's name, the PDF is opened.
    const QString pdf = folder + "Bericht Rechenrallye.pdf";
    QString suggested;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        chooser.stop();
        suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // The user types the file's path into the name field and saves.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            ADD_FAILURE() << "no file name field";
            dialog->reject();
            return;
        }
        name->setText(pdf);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    chooser.start(100);
    e2e::click(widget<QPushButton>("ButADBericht"));
    EXPECT_EQ(suggested, "Rechenrallye.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0].toLocalFile(), pdf);

    // A4 portrait, a few pages, every font embedded.
    const QString info = poppler("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))) << info.toStdString();
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    EXPECT_GE(pages, 2);
    EXPECT_LE(pages, 6);
    const QStringList fonts = poppler("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) EXPECT_TRUE(font.contains(QRegularExpression("\\s+yes\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\d+$"))) << font.toStdString();

    // The text of each page: the title on the first, and every weighted
    // criterion's question whole on one page, since no row is split.
    QStringList pageTexts;
    for (int page = 1; page <= pages; ++page)
        pageTexts << squeezed(poppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"}));
    ASSERT_EQ(pageTexts.size(), pages);
    EXPECT_TRUE(pageTexts[0].startsWith(squeezed("App-Bewertung: Rechenrallye")));
    int questions = 0;
    for (const ui::Criterion& c : f.c.criteria) {
        if (c.role != ui::SlotRole::Fixed) continue;
        const QString question = squeezed(QString::fromStdString(c.question->text()));
        int onPages = 0;
        for (const QString& text : pageTexts)
            if (text.contains(question)) ++onPages;
        // Weak points are listed once more near the top.
        EXPECT_GE(onPages, 1) << c.question->text() << " is not whole on any page";
        ++questions;
    }
    EXPECT_EQ(questions, 67);
    // Each heading once in the whole report: none written twice, clipped
    // away at one page's foot and shown on the next.
    QStringList headings = {squeezed("Die gewichteten Kriterien")};
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t)
        headings << squeezed(QString::fromStdString(f.c.tabItem[t]->text()) + " (");
    for (const QString& heading : headings)
        EXPECT_EQ(pageTexts.join("").count(heading), 1) << heading.toStdString();
    poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf,
                         QString(SCREENSHOT_FOLDER) + "/report-page1"});
    EXPECT_TRUE(QFile::exists(e2e::screenshotPath("report-page1")));
    // Nothing was stored.
    EXPECT_EQ(program->form1().c.TGridMain.rowCount(), 1);
}

}  // namespace

#include "ReportTest.moc"
