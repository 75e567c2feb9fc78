/*
 * Builds and applies the interface texts of the start screen and, at START, those of the list
 * screen and the editor. languagestart runs with the start screen's language index and sets the
 * window caption, the start and end buttons, the tutorial link, the about text and the server
 * panel's captions. languageeinfuegen reads the language from the start screen's choice box. It
 * then sets the list and editor captions and the grid header, and overwrites the caller's
 * MessageTexts. Finally it calls the catalogue, screen, history and shared-label routines in a
 * fixed order.
 */
#include "catalogue/language2.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ServerTexts.h"
#include "catalogue/language1.h"
#include "catalogue/HistoryTexts.h"
#include "catalogue/Texts.h"

namespace catalogue {
namespace {

// The font colour given to the tutorial button so that it reads as a link.
constexpr ui::Color kLinkBlue = 0xFF0000FF;
// The tutorial button always starts at this x; only its width follows its word.
constexpr double kTutorialButtonX = 300;
// Room between the tutorial button's text and its edges.
constexpr double kTutorialButtonPadding = 10;

// The start screen's texts for one language. tutorialRestX is the x at which the label holding the
// rest of the tutorial sentence begins.
struct StartTexts {
    std::string_view start;
    std::string_view end;
    std::string_view tutorialLink;
    std::string_view tutorialRest;
    double tutorialRestX;
};

// Each table carries its own x for the rest label, because that label's position does not follow
// the measured width of the link button.
constexpr StartTexts kGermanStart{"START", "ENDE", "Hier", "geht es zum Tutorial.", 335};
constexpr StartTexts kEnglishStart{"BEGIN", "END", "Here", "is the tutorial.", 340};

// The texts of the list screen and the editor that follow the language.
struct MainTexts {
    std::string_view end;
    std::string_view newApp;
    std::string_view filter;
    std::string_view back;
    std::string_view save;
    std::string_view yes;
    std::string_view no;
    std::string_view weight;
    std::string_view rating;
    std::string_view percent;
};

constexpr MainTexts kGermanMain{"ENDE", "NEUE APP", "Filter nutzen", "ZURÜCK", "SPEICHERN",
                                "Ja",   "Nein",     "Gewichtung",    "Bewertung", "%"};
constexpr MainTexts kEnglishMain{"END", "NEW APP", "Use Filters", "BACK",      "SAVE",
                                 "Yes", "No",      "Gewichtung",  "Bewertung", "%"};

// Copies a view into the std::string that controls and string concatenation need.
std::string str(std::string_view text) { return std::string(text); }

}  // namespace

// Any index other than 0 gives English, so a choice box with no selection (index -1) yields
// English too.
Language languageOf(int index) { return index == 0 ? Language::German : Language::English; }

std::string_view languageCode(Language language) { return inLanguage<std::string_view>(language, "de", "en"); }

// Both branches yield a std::string, because each literal is joined to str(kVersion); the German
// caption, for example, ends in "Version 1.22".
std::string windowCaption(Language language) {
    return language == Language::German
               ? "AppBewertung – Entscheidungshilfe zur Auswahl von Mathematik-Apps für die Grundschule – "
                 "vom Team der AppBewertung – Version " + str(kVersion)
               : "AppBewertung – decision support for choosing maths apps for primary school – "
                 "by the AppBewertung team – version " + str(kVersion);
}

// The paths are joined by plain concatenation, so folder has to end in a separator. For example,
// "/opt/app/" gives "/opt/app/logo/tablet.png", while "/opt/app" would give
// "/opt/applogo/tablet.png".
std::vector<std::string> aboutText(Language language, const std::string& folder) {
    const std::string logo = folder + str(kLogoFolder);
    const std::string tutorial = folder + str(kTutorialFile);
    if (language == Language::German) {
        return {
            "Dieses Entscheidungshilfesystem zur Auswahl geeigneter Apps für den Mathematikunterricht ",
            "der Grundschule beruht auf einem Kriterienkatalog, der mit Lehramtsstudierenden der ",
            "Grundschulmathematik zweier Hochschulen in Seminar- und Abschlussarbeiten erstellt und überarbeitet "
            "wurde.",
            "",
            "Referenzen:",
            "- Projektbericht (2015): Digitale Medien im Mathematikunterricht der Grundschule.",
            "  Abschlussbericht eines hochschulübergreifenden Lehrprojekts zum Einsatz von Tablets.",
            "- Lehrbuch (2018): Mathematikdidaktik für die Grundschule.",
            "- Kriterienkatalog (2013): Kriterien für die Bewertung von Apps für Kinder.",
            "  Herausgegeben von einem Institut für Medienpädagogik.",
            "  https://www.example.org/kriterienkatalog-kinder-apps-2013.pdf",
            "- Kriterien eines regionalen Medienzentrums (o.J.): Sind Medien für den Einsatz",
            "   in der Schule geeignet? Kriterien zur Beurteilung von Unterrichtsmedien.",
            "   https://www.example.org/medienzentrum/kriterien-schulmedien.html",
            "",
            "Das Logo wurde aus zwei eigens für dieses Programm gezeichneten Bildern zusammengestellt und angepasst, "
            "zu finden unter " + logo + ":",
            "- " + logo + "tablet.png",
            "- " + logo + "lupe.png",
            "",
            "Tutorial: " + tutorial,
        };
    }
    // Adjacent literals with no comma between them join into one element. Both languages therefore
    // give twenty elements, including the blank lines, with the same paths in the same places.
    return {
        "This decision support system for choosing suitable apps for mathematics lessons in primary ",
        "school is based on a criteria catalogue prepared and revised together with students of ",
        "primary-school mathematics teacher training at two universities in Germany, in seminar papers and final "
        "theses.",
        "",
        "References:",
        "- Project report (2015): Digitale Medien im Mathematikunterricht der Grundschule.",
        "  Final report of a joint teaching project of two universities on the use of tablets.",
        "- Textbook (2018): Mathematikdidaktik für die Grundschule.",
        "- Criteria catalogue (2013): Kriterien für die Bewertung von Apps für Kinder.",
        "  Published by an institute for media education.",
        "  https://www.example.org/kriterienkatalog-kinder-apps-2013.pdf",
        "- Criteria of a regional media centre (n.y.): Sind Medien für den Einsatz",
        "   in der Schule geeignet? Kriterien zur Beurteilung von Unterrichtsmedien.",
        "   https://www.example.org/medienzentrum/kriterien-schulmedien.html",
        "",
        "The logo was compiled and adapted from two pictures drawn for this program, found at " + logo + ":",
        "- " + logo + "tablet.png",
        "- " + logo + "lupe.png",
        "",
        "Tutorial: " + tutorial,
    };
}

// Twenty-two header cells, one per grid column in order, with column 18 left empty. There is no
// language parameter, so the headers read the same in both languages. The vector is built once, on
// the first call, and kept for the run.
const std::vector<std::string_view>& gridHeaders() {
    static const std::vector<std::string_view> headers = {
        "Name des APP",      "Klassenstufe",      "Inhalt der App",    "weitere Lernziele", "Wert",
        "Plattformen",       "Download-Link-AND", "Download-Link-IOS", "Download-Link-ONL", "Download-Link-WIN",
        "Download-Link-LIN", "ANDROID",           "IPHONE",            "ONLINE",            "WINDOWS",
        "LINUX",             "Universität",       "Kindergarten",      "",                  "Klasse ab",
        "Klasse bis",        "ID",
    };
    return headers;
}

// The widths match the headers one to one. Columns 0 to 5 get 352, 110, 336, 336, 35 and 144.
// Columns 6 to 21 get 0: the links, the platform flags, the class bounds and the ID.
const std::vector<double>& gridColumnWidths() {
    static const std::vector<double> widths = {352, 110, 336, 336, 35, 144, 0, 0, 0, 0, 0,
                                               0,   0,   0,   0,   0,  0,   0, 0, 0, 0, 0};
    return widths;
}

void languagestart(ui::Controls& c, const std::string& exepfad, std::uint8_t lang) {
    // languageOf takes the index as an int, so any nonzero byte in lang selects English.
    const Language language = languageOf(lang);
    const StartTexts& texts = inLanguage(language, kGermanStart, kEnglishStart);

    c.form.setCaption(windowCaption(language));
    c.form.setLanguage(str(languageCode(language)));
    c.ButStartSTART.setText(str(texts.start));
    c.ButStartENDE.setText(str(texts.end));
    c.ButStartTutorial1.setText(str(texts.tutorialLink));
    c.LabStartTutorial2.setText(str(texts.tutorialRest));
    c.ButStartTutorial1.setX(kTutorialButtonX);
    c.LabStartTutorial2.setX(texts.tutorialRestX);
    c.ButStartTutorial1.setFontColor(kLinkBlue);
    // The width is the measured width of the link word plus the padding; a word 30 units wide, for
    // example, gives a button 40 wide.
    c.ButStartTutorial1.setWidth(c.form.platform().textWidth(c.ButStartTutorial1, c.ButStartTutorial1.text()) +
                                 kTutorialButtonPadding);
    // Cleared first so that a second language pick replaces the about text instead of appending to
    // it.
    c.MemoStart.clear();
    for (std::string& line : aboutText(language, exepfad)) c.MemoStart.addLine(std::move(line));
    c.MemoStart.setReadOnly(true);
    // The server panel's captions follow the same language pick.
    applyServerTexts(c, language);
}

void languageeinfuegen(ui::Controls& c, MessageTexts& messages) {
    // The language comes from the choice box, not from an argument, so the box must hold the
    // user's pick when START runs.
    const Language language = languageOf(c.CoBoxStartLanguage.itemIndex());
    const MainTexts& texts = inLanguage(language, kGermanMain, kEnglishMain);

    c.ButMainENDE.setText(str(texts.end));
    c.ButMainNEU.setText(str(texts.newApp));
    c.CkBoxFilter.setText(str(texts.filter));

    // Assigns a whole new MessageTexts, replacing every field the caller held. feedback joins a
    // fixed prefix to kFeedbackAddress.
    messages = MessageTexts{
        .fehlermaxanz = "Die maximale Anzahl ans APPs ist erreicht.",
        .fehlereingabe1 = "Identischen Namen der App bereits eingegeben!",
        .fehlereingabe2 = "Keinen Namen für die App eingegeben!",
        .fehlereingabe3 = "Keinen Inhalt der App eingegeben!",
        .eingabeverwerfen = "Sollen alle Eingaben wirklich verworfen werden?",
        .eingabespeichern = "Änderungen speichern?",
        .apploeschen = "Soll die APP wirklich gelöscht werden?",
        .feedback = "Email an " + str(kFeedbackAddress),
    };

    c.form.setCaption(windowCaption(Language::German));

    const auto& headers = gridHeaders();
    // Header texts go into row 0, one cell per column.
    for (int col = 0; col < static_cast<int>(headers.size()); ++col) c.TGridMain.setCell(col, 0, str(headers[col]));
    const auto& widths = gridColumnWidths();
    // Widths are set column by column from a list of the same length as the header list.
    for (int col = 0; col < static_cast<int>(widths.size()); ++col) c.TGridMain.setColWidth(col, widths[col]);

    c.ButADZurueck.setText(str(texts.back));
    c.ButADspeichern.setText(str(texts.save));

    c.tabItem[1]->setText("Allgemein");
    c.LabADT100.setText("Allgemeine Angaben");
    applyCategoryTitles(c);

    const std::pair<ui::TextControl*, const char*> generalTab[] = {
        {&c.LabADT101, "Name der App"},
        {&c.LabADT102, "Mathematischer Inhalt"},
        {&c.LabADT103, "Weitere Lernziele"},
        {&c.LabADT104, "unterstützte Plattformen"},
        {&c.LabADT110, "App geeignet für:"},
        {&c.CkBoxADT101, "Universität"},
        {&c.CkBoxADT102, "Kindergarten"},
        {&c.CkBoxADT103, "Schulklasse"},
        {&c.LabADT1101, "von"},
        {&c.LabADT1102, "bis"},
        {&c.LabADT111, "Links"},
    };
    for (const auto& [control, text] : generalTab) control->setText(text);
    // The platform row labels are listed in the order platformName numbers the platforms, the same
    // order as the list screen's platform choices.
    ui::Label* const platformRows[ui::kPlatformCount] = {&c.LabADT105, &c.LabADT106, &c.LabADT107, &c.LabADT108,
                                                          &c.LabADT109};
    for (int p = 0; p < ui::kPlatformCount; ++p) platformRows[p]->setText(std::string(platformName(p)));

    // applyQuestions runs before labelsanpassen. The alignment step at the end of labelsanpassen
    // measures the question labels' text as it stands at that moment.
    applyQuestions(c);
    applyScreenTexts(c, language);
    applyHistoryTexts(c, language);
    // The weight, rating and percent captions go on every criterion row, and the yes/no texts on
    // every platform row.
    labelsanpassen(c, str(texts.yes), str(texts.no), str(texts.weight), str(texts.rating), str(texts.percent));
}

}  // namespace catalogue
