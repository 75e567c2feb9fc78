/*
 * Shows the program's message boxes with QMessageBox. Each ui dialog type gets an icon and a
 * German title, and each ui button becomes a Qt button with a German caption. runMessageBox
 * records which Qt button stands for which ui button, runs the box modally, and maps the clicked
 * button back to a ui result. A test can store one callback with onNextMessageBox, and the next
 * box to run takes it, clears it, and runs it after the box appears.
 */
#include "desktop/MessageBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <map>
#include <utility>

namespace desktop {
namespace {

// A message box that reports Cancel when it is closed without a button.
// QMessageBox itself would take Escape as a click on "No" when there is no
// Cancel button, and refuse the close control.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Escape rejects without clicking any button, so clickedButton stays null and runMessageBox
    // returns kCancel.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    // Going straight to QDialog skips QMessageBox's own close handling, so the close control
    // always closes the box with no button clicked.
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

// The single pending test callback, held in a function-local static; it is empty when none is
// pending.
std::function<void(QMessageBox&)>& nextAct() {
    static std::function<void(QMessageBox&)> act;
    return act;
}

QMessageBox::StandardButton standardButton(ui::DialogButton button) {
    switch (button) {
        case ui::DialogButton::Yes: return QMessageBox::Yes;
        case ui::DialogButton::No: return QMessageBox::No;
        case ui::DialogButton::OK: return QMessageBox::Ok;
        case ui::DialogButton::Cancel: return QMessageBox::Cancel;
        case ui::DialogButton::Abort: return QMessageBox::Abort;
        case ui::DialogButton::Retry: return QMessageBox::Retry;
        case ui::DialogButton::Ignore: return QMessageBox::Ignore;
        case ui::DialogButton::NoToAll: return QMessageBox::NoToAll;
        case ui::DialogButton::YesToAll: return QMessageBox::YesToAll;
        case ui::DialogButton::Help: return QMessageBox::Help;
        case ui::DialogButton::Close: return QMessageBox::Close;
        // NoButton tells runMessageBox to add a button of its own with the caption "Alle".
        case ui::DialogButton::All: return QMessageBox::NoButton;  // Qt has none; made as a button of our own
    }
    // Reached only for a value outside the listed enumerators.
    return QMessageBox::NoButton;
}

QMessageBox::Icon iconOf(ui::DialogType type) {
    switch (type) {
        case ui::DialogType::Warning: return QMessageBox::Warning;
        case ui::DialogType::Error: return QMessageBox::Critical;
        case ui::DialogType::Information: return QMessageBox::Information;
        case ui::DialogType::Confirmation: return QMessageBox::Question;
        case ui::DialogType::Custom: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QString buttonCaption(ui::DialogButton button) {
    switch (button) {
        case ui::DialogButton::Yes: return "Ja";
        case ui::DialogButton::No: return "Nein";
        case ui::DialogButton::OK: return "OK";
        case ui::DialogButton::Cancel: return "Abbrechen";
        case ui::DialogButton::Abort: return "Abbruch";
        case ui::DialogButton::Retry: return "Wiederholen";
        case ui::DialogButton::Ignore: return "Ignorieren";
        case ui::DialogButton::All: return "Alle";
        case ui::DialogButton::NoToAll: return "Nein für alle";
        case ui::DialogButton::YesToAll: return "Ja für alle";
        case ui::DialogButton::Help: return "Hilfe";
        case ui::DialogButton::Close: return "Schließen";
    }
    return {};
}

QString dialogTitle(ui::DialogType type) {
    switch (type) {
        case ui::DialogType::Warning: return "Warnung";
        case ui::DialogType::Error: return "Fehler";
        case ui::DialogType::Information: return "Information";
        case ui::DialogType::Confirmation: return "Bestätigen";
        case ui::DialogType::Custom: return QCoreApplication::applicationName();
    }
    return {};
}

int runMessageBox(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                  ui::DialogButton defaultButton) {
    MessageBox box(QApplication::activeWindow());
    box.setIcon(iconOf(type));
    box.setWindowTitle(dialogTitle(type));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));

    // Maps each added widget back to its ui button, so the clicked button can be decoded after
    // exec.
    std::map<QAbstractButton*, ui::DialogButton> codes;
    // An empty list is replaced by a single OK.
    for (ui::DialogButton button : buttons.empty() ? std::vector{ui::DialogButton::OK} : buttons) {
        const QMessageBox::StandardButton standard = standardButton(button);
        QPushButton* widget = standard != QMessageBox::NoButton
                                  ? box.addButton(standard)
                                  : box.addButton(buttonCaption(button), QMessageBox::AcceptRole);
        // Standard buttons are given the German caption as well, replacing Qt's own text.
        widget->setText(buttonCaption(button));
        codes[widget] = button;
        // If the default button is not in the list, this code sets no default.
        if (button == defaultButton) box.setDefaultButton(widget);
    }

    // The exchange empties the hook, so it serves only this box. The zero timer runs once exec's
    // loop is running and the box is shown, and it belongs to the box.
    if (auto act = std::exchange(nextAct(), nullptr)) QTimer::singleShot(0, &box, [&box, act] { act(box); });
    box.exec();

    // A box closed by Escape or the close control has no clicked button, which is not in codes and
    // gives kCancel.
    const auto it = codes.find(box.clickedButton());
    return it == codes.end() ? ui::modal::kCancel : ui::resultOf(it->second);
}

void onNextMessageBox(std::function<void(QMessageBox&)> act) { nextAct() = std::move(act); }

}  // namespace desktop
