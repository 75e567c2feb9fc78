#include "desktop/QtPlatform.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <stdexcept>

#include "desktop/Launcher.h"
#include "desktop/MessageBoxes.h"
#include "desktop/PdfPages.h"
#include "desktop/Widgets.h"

namespace desktop {

QtPlatform::QtPlatform(std::string folder) : folder_(std::move(folder)), openFile_(openWithDesktop) {}

QtPlatform::~QtPlatform() = default;

std::string QtPlatform::applicationFolder() { return (QCoreApplication::applicationDirPath() + "/").toStdString(); }

std::string QtPlatform::standardUserDataFolder() {
#ifdef Q_OS_WIN
    return (qEnvironmentVariable("APPDATA") + "/AppBewertung/").toStdString();
#else
    // The XDG base directories: an unset or relative XDG_DATA_HOME means the default.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.local/share";
    return (base + "/appbewertung/").toStdString();
#endif
}

void QtPlatform::waitingForData(bool waiting) {
    if (waiting != waiting_) {
        waiting_ = waiting;
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    // Paint, so that the window does not look frozen; the user's input
    // waits until the program is ready for it again.
    if (waiting) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::showBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Shown before the work begins, not when it is over.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

namespace {

QString filterOf(const std::vector<std::string>& types) {
    QStringList filters;
    for (const std::string& type : types) filters << QString::fromStdString(type);
    return filters.join(";;");
}

QWidget* activeWindow() { return QApplication::activeWindow(); }

}  // namespace

QString QtPlatform::startFolder(const QString& chooser) const {
    const QString last = lastFolder_.value(chooser);
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    // A folder that does not exist would be put into the name field.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void QtPlatform::remember(const QString& chooser, const QString& chosen) {
    lastFolder_.insert(chooser, QFileInfo(chosen).absolutePath());
}

std::optional<ui::ChosenFile> QtPlatform::chooseFileToSave(const std::string& suggestedName,
                                                           const std::vector<std::string>& types) {
    const QString chooser = "save " + filterOf(types);
    QString type = types.empty() ? QString() : QString::fromStdString(types.front());
    const QString chosen = QFileDialog::getSaveFileName(
        activeWindow(), QString(), QDir(startFolder(chooser)).filePath(QString::fromStdString(suggestedName)),
        filterOf(types), &type);
    if (chosen.isEmpty()) return std::nullopt;
    remember(chooser, chosen);
    ui::ChosenFile file{chosen.toStdString(), 0};
    for (std::size_t i = 0; i < types.size(); ++i)
        if (QString::fromStdString(types[i]) == type) file.type = i;
    return file;
}

std::optional<std::string> QtPlatform::chooseFileToOpen(const std::vector<std::string>& types) {
    const QString chooser = "open " + filterOf(types);
    const QString chosen = QFileDialog::getOpenFileName(activeWindow(), QString(), startFolder(chooser), filterOf(types));
    if (chosen.isEmpty()) return std::nullopt;
    remember(chooser, chosen);
    return chosen.toStdString();
}

void QtPlatform::useLanguage(const std::string& code) {
    // Qt's own texts (the file choosers' captions and buttons) in the
    // language, from the translations Qt ships (qt6-translations-l10n);
    // dates and numbers in its dialogs written as the language writes them.
    translators_.clear();  // each removes itself from the application
    const QLocale locale(QString::fromStdString(code));
    QLocale::setDefault(locale);
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        translators_.push_back(std::move(translator));
}

void QtPlatform::every(int milliseconds, std::function<void()> tick) {
    auto& timer = *timers_.emplace_back(std::make_unique<QTimer>());
    QObject::connect(&timer, &QTimer::timeout, &timer, std::move(tick));
    timer.start(milliseconds);
}

namespace {

// The document on A4 pages of the writer.
void layOut(QPdfWriter& writer, const std::string& html) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setCreator("AppBewertung");
    QTextDocument document;
    // Laid out in the writer's own pixels: a document measured on the
    // screen would come out at a third of its size on 300 dpi pages.
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(QFont("DejaVu Sans", 10));
    document.setHtml(QString::fromStdString(html));
    printOnPages(document, writer);
}

}  // namespace

std::string QtPlatform::pdfOf(const std::string& html) {
    // Made in memory: the caller writes the file, whole or not at all.
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) throw std::runtime_error(buffer.errorString().toStdString());
    {
        QPdfWriter writer(&buffer);
        layOut(writer, html);
    }
    return buffer.data().toStdString();
}

void QtPlatform::messageDialog(const std::string& text, ui::DialogType type,
                               const std::vector<ui::DialogButton>& buttons, ui::DialogButton defaultButton,
                               std::function<void(int)> done) {
    done(runMessageBox(text, type, buttons, defaultButton));
}

void QtPlatform::processEvents() { QCoreApplication::processEvents(); }

void QtPlatform::showMessage(const std::string& text) {
    runMessageBox(text, ui::DialogType::Custom, {ui::DialogButton::OK}, ui::DialogButton::OK);
}

void QtPlatform::reportError(const std::string& text) {
    runMessageBox(text, ui::DialogType::Error, {ui::DialogButton::OK}, ui::DialogButton::OK);
}

bool QtPlatform::open(const std::string& target) {
    const QString text = QString::fromStdString(target);
    const QUrl url(text);
    // Web and mailto: addresses go as they are; anything else is a file.
    // A one-letter scheme is a drive letter, not an address.
    if (url.scheme().size() > 1) return QDesktopServices::openUrl(url);
    return openFile_(text);
}

double QtPlatform::textWidth(const ui::Button& button, const std::string& text) {
    // The font the button's widget has (see createWidget).
    const QFont font = withPointSize(QApplication::font("QPushButton"), button.fontSize());
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace desktop
