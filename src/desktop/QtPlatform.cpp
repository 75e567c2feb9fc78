#include "desktop/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QUrl>

#include "desktop/MessageBoxes.h"
#include "desktop/Widgets.h"

namespace desktop {

QtPlatform::QtPlatform(std::string folder) : folder_(std::move(folder)) {}

std::string QtPlatform::applicationFolder() { return (QCoreApplication::applicationDirPath() + "/").toStdString(); }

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

void QtPlatform::open(const std::string& target) {
    const QString text = QString::fromStdString(target);
    const QUrl url(text);
    // Web and mailto: addresses go as they are; anything else is a file.
    // A one-letter scheme is a drive letter, not an address.
    QDesktopServices::openUrl(url.scheme().size() > 1 ? url : QUrl::fromLocalFile(text));
}

double QtPlatform::textWidth(const ui::Button& button, const std::string& text) {
    // The font the button's widget has (see createWidget).
    const QFont font = withPointSize(QApplication::font("QPushButton"), button.fontSize());
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace desktop
