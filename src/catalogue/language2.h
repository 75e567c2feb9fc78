#pragma once
// The interface texts in German and English and the routines that apply them:
// the start screen's texts on every language pick, and at START the texts of
// the list screen and the editor.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Language.h"
#include "ui/Controls.h"

namespace catalogue {

// The language of an index of the language choice: 0 is German; 1, and any
// other index, English.
Language languageOf(int index);
// The code of a language ("de", "en"), as the form and the desktop know it.
std::string_view languageCode(Language language);

// The program's version, shown in the window caption and by --version.
inline constexpr std::string_view kVersion = "1.22";

// The tutorial page shipped beside the executable, and where feedback goes.
inline constexpr std::string_view kTutorialFile = "tutorial.html";
inline constexpr std::string_view kFeedbackAddress = "feedback@appbewertung.example.org";
// The folder beside the executable that holds the pictures of the logo.
inline constexpr std::string_view kLogoFolder = "logo/";

// The window caption of a language: title, credit and version.
std::string windowCaption(Language language);

// The twenty lines of the about text; folder is the executable's folder,
// where the tutorial page and the logo's pictures lie.
std::vector<std::string> aboutText(Language language, const std::string& folder);

// The header row of the list grid, column by column.
const std::vector<std::string_view>& gridHeaders();
// The column widths of the list grid set at START.
const std::vector<double>& gridColumnWidths();

// The texts of the messages and questions the program shows; empty until
// START fills them.
struct MessageTexts {
    std::string fehlermaxanz;
    std::string fehlereingabe1;
    std::string fehlereingabe2;
    std::string fehlereingabe3;
    std::string eingabeverwerfen;
    std::string eingabespeichern;
    std::string apploeschen;
    std::string feedback;
};

// Shows the start screen in the language of the index lang; exepfad is the
// executable's folder, where the tutorial page and the logo lie.
void languagestart(ui::Controls& c, const std::string& exepfad, std::uint8_t lang);

// Applies the texts of the list screen and the editor in the language chosen
// on the start screen, fills the message texts and puts the catalogue in.
void languageeinfuegen(ui::Controls& c, MessageTexts& messages);

}  // namespace catalogue
