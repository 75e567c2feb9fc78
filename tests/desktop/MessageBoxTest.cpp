// The Qt platform's message boxes, answered on the real QMessageBox.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "desktop/MessageBoxes.h"
#include "desktop/QtPlatform.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"

namespace {

using ui::DialogButton;

// What a message box showed when it was answered.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
    QString defaultCaption;
};

// Answers the next message box with act, noting what it showed.
void answerNext(Seen& seen, std::function<void(QMessageBox&)> act) {
    // The handler holds seen by reference, so seen must outlive the next message box; each test
    // keeps it on the stack across the blocking dialog call. act is copied in.
    desktop::onNextMessageBox([&seen, act](QMessageBox& box) {
        seen.title = box.windowTitle();
        seen.text = box.text();
        seen.icon = box.icon();
        for (QAbstractButton* button : box.buttons()) seen.captions << button->text();
        // Sorted so the expected lists can be written alphabetically, whatever order box.buttons()
        // returns them in; for example, OK plus Cancel is expected as {"Abbrechen", "OK"}.
        seen.captions.sort();
        // Stays empty when the box has no default button, so a missing default fails the caption
        // check instead of crashing.
        if (box.defaultButton()) seen.defaultCaption = box.defaultButton()->text();
        act(box);
    });
}

// Clicks the standard button the way a user would, so the box's own button handling decides the
// returned code.
void press(QMessageBox& box, QMessageBox::StandardButton button) {
    ASSERT_NE(box.button(button), nullptr);
    QTest::mouseClick(box.button(button), Qt::LeftButton);
}

TEST(QtMessageBox, QuestionReportsThePressedButtonAndCancelWhenClosedWithoutOne) {
    desktop::QtPlatform platform("/nowhere/");
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> act;
        int code;
    };
    const Case cases[] = {
        {"Ja", [](QMessageBox& box) { press(box, QMessageBox::Yes); }, ui::modal::kYes},
        {"Nein", [](QMessageBox& box) { press(box, QMessageBox::No); }, ui::modal::kNo},
        // Qt alone would take Escape as a press of "Nein".
        {"Escape",
         [](QMessageBox& box) {
             // A real key press goes to the focused widget, so Escape is sent there, or to the box
             // itself when nothing has focus.
             QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
             QTest::keyClick(target, Qt::Key_Escape);
         },
         ui::modal::kCancel},
        {"close control", [](QMessageBox& box) { box.close(); }, ui::modal::kCancel},
    };
    for (const Case& c : cases) {
        // Tags any failure inside this iteration with the case's name.
        SCOPED_TRACE(c.what);
        Seen seen;
        answerNext(seen, c.act);
        // Blocks until the box is answered, and the handler set just before answers it.
        const int code = ui::myMessageDialog(platform, "Soll die APP wirklich gelöscht werden?",
                                             ui::DialogType::Confirmation, {DialogButton::Yes, DialogButton::No},
                                             DialogButton::No);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(seen.title, "Bestätigen");
        EXPECT_EQ(seen.text, "Soll die APP wirklich gelöscht werden?");
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.captions, (QStringList{"Ja", "Nein"}));
        // The default passed as DialogButton::No must appear as the box's default, captioned
        // "Nein".
        EXPECT_EQ(seen.defaultCaption, "Nein");
    }
}

// Each dialog type maps to its own German title and icon, and the captions follow the buttons
// asked for.
TEST(QtMessageBox, TitlesAndCaptionsOfTheOtherTypes) {
    desktop::QtPlatform platform("/nowhere/");
    struct Case {
        ui::DialogType type;
        std::vector<DialogButton> buttons;
        const char* title;
        QMessageBox::Icon icon;
        QStringList captions;
    };
    const Case cases[] = {
        {ui::DialogType::Warning, {DialogButton::OK}, "Warnung", QMessageBox::Warning, {"OK"}},
        {ui::DialogType::Error, {DialogButton::OK, DialogButton::Cancel}, "Fehler", QMessageBox::Critical,
         {"Abbrechen", "OK"}},
        {ui::DialogType::Information, {DialogButton::OK}, "Information", QMessageBox::Information, {"OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Seen seen;
        // Every case offers an OK button and presses it, so each expects kOK.
        answerNext(seen, [](QMessageBox& box) { press(box, QMessageBox::Ok); });
        EXPECT_EQ(ui::myMessageDialog(platform, "x", c.type, c.buttons, DialogButton::OK), ui::modal::kOK);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.captions, c.captions);
    }
}

// The exception thrown in the first dispatched handler becomes a message box with only OK, and the
// second dispatch still runs.
TEST(QtMessageBox, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
    desktop::QtPlatform platform("/nowhere/");
    ui::Form form(platform, 100, 100);
    Seen seen;
    answerNext(seen, [](QMessageBox& box) { press(box, QMessageBox::Ok); });
    bool after = false;
    form.dispatch([] { throw std::runtime_error("Die Datei \"lang.txt\" kann nicht erstellt werden"); });
    form.dispatch([&] { after = true; });
    EXPECT_EQ(seen.text, "Die Datei \"lang.txt\" kann nicht erstellt werden");
    EXPECT_EQ(seen.captions, QStringList{"OK"});
    EXPECT_TRUE(after);
}

}  // namespace
