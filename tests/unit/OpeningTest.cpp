// Handing files to the desktop, and the language the desktop is told, on the
// real form without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "catalogue/language2.h"
#include "ui/UserActions.h"

namespace {

// Members are built in the order they are declared. The folder must exist before the recorder
// takes its path with a closing '/', and the recorder must exist before the form that talks to it.
struct Opening : ::testing::Test {
    TempFolder folder;
    scenario::Recorder platform{folder.path().string() + "/"};
    app::TForm1 form{platform};
    // c refers into form, so it has to be declared after form.
    ui::Controls& c = form.c;

    // lang.txt is written before form.create(), so the language index is read at start; 0 gives
    // "de" and 1 gives "en".
    void create(int language) {
        std::ofstream(folder.path() / "lang.txt") << language << "\n";
        form.create();
    }
    // The folder of a file as the message names it: without the closing '/'.
    static std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }
};

// The desktop is told the language at creation and again on each pick. Clicking START leaves it at
// the last pick.
TEST_F(Opening, TheDesktopIsToldTheLanguageOfEveryPick) {
    create(0);
    EXPECT_EQ(platform.language, "de");
    EXPECT_EQ(form.form.language(), "de");
    ui::user::pick(c.CoBoxStartLanguage, 1);
    EXPECT_EQ(platform.language, "en");
    ui::user::pick(c.CoBoxStartLanguage, 0);
    EXPECT_EQ(platform.language, "de");
    ui::user::click(c.ButStartSTART);
    EXPECT_EQ(platform.language, "de");
}

TEST_F(Opening, ATutorialThatNothingOpensIsToldWithItsFolderInTheLanguage) {
    const struct {
        int language;
        const char* text;
    } cases[] = {
        {0, "Die Datei „tutorial.html“ kann nicht geöffnet werden: Auf diesem Computer ist kein Programm dafür "
            "eingerichtet. Sie liegt im Ordner „%“."},
        {1, "The file “tutorial.html” cannot be opened: no program on this computer is set up for it. It lies in "
            "the folder “%”."},
    };
    create(0);
    // The tutorial lies directly in the form's resource path, and that path's folder is the one
    // the message must name.
    const std::string tutorial = form.ressourcenpfad + "tutorial.html";
    // With this set, the recorder records each file it is asked to open but no program takes it,
    // so the form has to say so.
    platform.nothingOpens = true;
    for (const auto& k : cases) {
        ui::user::pick(c.CoBoxStartLanguage, k.language);
        ui::user::click(c.ButStartTutorial1);
        // The lists are cleared at the end of each round, so each click is counted on its own: one
        // open and one message.
        ASSERT_EQ(platform.opened.size(), 1u);
        EXPECT_EQ(platform.opened.front(), tutorial);
        ASSERT_EQ(platform.messages.size(), 1u);
        std::string expected = k.text;
        // The single '%' in each text is replaced by the tutorial's folder.
        expected.replace(expected.find('%'), 1, folderOf(tutorial));
        EXPECT_EQ(platform.messages.front(), expected);
        platform.opened.clear();
        platform.messages.clear();
    }
    // Where a browser takes it, nothing is said.
    platform.nothingOpens = false;
    // The file is still recorded as opened.
    ui::user::click(c.ButStartTutorial1);
    EXPECT_EQ(platform.opened.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Opening, AReportThatNothingOpensIsToldFeedbackStaysAsItWas) {
    create(0);
    // START leads to the main panel, where the feedback and new-app buttons are.
    ui::user::click(c.ButStartSTART);
    platform.nothingOpens = true;
    // FEEDBACK: the new e-mail fails silently; its message names the address.
    ui::user::click(c.ButMainFeedback);
    ASSERT_EQ(platform.messages.size(), 1u);
    // rfind starting at position 0 tests only for the prefix "Email an ".
    EXPECT_EQ(platform.messages.front().rfind("Email an ", 0), 0u);
    platform.messages.clear();

    ui::user::click(c.ButMainNEU);
    ui::user::type(c.EditADT101, "Rechenrallye");
    const std::string report = (folder.path() / "berichte" / "r.pdf").string();
    std::filesystem::create_directory(folder.path() / "berichte");
    // The path queued here is where the report is written, as the check for its existence below
    // confirms.
    platform.queueFile(report);
    ui::user::click(c.ButADBericht);
    ASSERT_TRUE(std::filesystem::exists(report));
    // The failed e-mail was the first open, so the report is the second.
    ASSERT_EQ(platform.opened.size(), 2u);
    EXPECT_EQ(platform.opened.back(), report);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages.front(), "Die Datei „r.pdf“ kann nicht geöffnet werden: Auf diesem Computer ist kein "
                                         "Programm dafür eingerichtet. Sie liegt im Ordner „" +
                                             folderOf(report) + "“.");
    // A file that nothing opens is reported as a message, not as an error.
    EXPECT_TRUE(platform.errors.empty());
}

}  // namespace
