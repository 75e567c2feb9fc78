#include "app/main.h"

#include <ctime>

#include "app/Accessibility.h"
#include "app/LangFile.h"
#include "app/Layout.h"
#include "app/Today.h"
#include "editing/EditorApp.h"
#include "catalogue/Failures.h"
#include "catalogue/Texts.h"
#include "evaluation/routinen.h"
#include "list/AppList.h"
#include "report/AppReport.h"
#include "report/FileNames.h"
#include "ui/Dialogs.h"

namespace app {
namespace {

// Builds the design into the form before the control references are taken.
ui::Form& designed(ui::Form& form) {
    ui::buildDesign(form);
    return form;
}

// The day's backup is named by the day: YYYY-MM-DD.
std::string backupDay() {
    const std::tm day = today();
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// The language index kept in lang.txt: 0 German, 1 English.
constexpr int kGerman = 0;
constexpr int kEnglish = 1;

}  // namespace

TForm1::TForm1(ui::Platform& platform, double clientWidth, double clientHeight, Options options)
    : platform(platform), form(platform, clientWidth, clientHeight), c(designed(form)), options_(std::move(options)) {
    bindEvents();
}

void TForm1::bindEvents() {
    form.describeError = [this](const std::exception& error) { return catalogue::describe(error, language()); };
    form.onCreate = [this] { FormCreate(); };
    form.onResize = [this] { FormResize(); };
    c.ButStartSTART.onClick = [this] { ButStartSTARTClick(); };
    c.ButStartENDE.onClick = [this] { ButStartENDEClick(); };
    c.CoBoxStartLanguage.onChange = [this] { CoBoxStartLanguageChange(); };
    c.ButStartTutorial1.onClick = [this] { ButStartTutorial1Click(); };
    c.ButMainNEU.onClick = [this] { ButMainNEUClick(); };
    c.CkBoxFilter.onChange = [this] { CkBoxFilterChange(); };
    c.ButMainFeedback.onClick = [this] { ButMainFeedbackClick(); };
    c.ButMainENDE.onClick = [this] { ButMainENDEClick(); };
    c.TGridMain.onDblClick = [this] { TGridMainDblClick(); };
    c.TGridMain.onSelectCell = [this](int col, int row, bool& allow) { TGridMainSelectCell(col, row, allow); };
    c.TGridMain.onGetCellLayout = [this](int col, int row, ui::CellLayout& layout) {
        TGridMainGetCellLayout(col, row, layout);
    };
    c.ButADZurueck.onClick = [this] { ButADZurueckClick(); };
    c.ButADspeichern.onClick = [this] { ButADspeichernClick(); };
    c.ButADloeschen.onClick = [this] { ButADloeschenClick(); };
    c.TabItem01.onClick = [this] { TabItem01Click(); };
    c.CkBoxADT103.onChange = [this] { CkBoxADT103Change(); };
    c.ButMainExport.onClick = [this] { ButMainExportClick(); };
    c.ButADExport.onClick = [this] { ButADExportClick(); };
    c.ButMainImport.onClick = [this] { ButMainImportClick(); };
    for (ui::Criterion& criterion : c.criteria) {
        criterion.weightBar->onChange = [this, &criterion] { TBarChange(criterion, true); };
        criterion.ratingBar->onChange = [this, &criterion] { TBarChange(criterion, false); };
        // The question edits of category 10 have no exit check.
        if (criterion.questionEdit && criterion.key.category != 10)
            criterion.questionEdit->onExit = [this, &criterion] { EditQuestionExit(criterion); };
    }
    c.ButADBericht.onClick = [this] { ButADBerichtClick(); };
    for (ui::Criterion& criterion : c.criteria)
        if (criterion.role == ui::SlotRole::Free)
            criterion.questionEdit->onChange = [this, &criterion] { EditQuestionChange(criterion); };
    bindSearchAndComparison();
}

void TForm1::FormCreate() {
    exepfad = platform.executableFolder();
    ressourcenpfad = resourceFolder(exepfad);
    datenpfad = chooseDataFolder(options_.dataFolder, exepfad, platform.userDataFolder());
    FDConnection1.setDatabase(databasePath());
    FDConnection1.onWaiting = [this](bool waiting) { platform.waitingForData(waiting); };

    std::int32_t language = 0;
    bool applied = false;
    if (readLanguageIndex(langFilePath(), language)) {
        try {
            // Only German and English exist; any other stored index means
            // English, so that the start screen, the editor and the file agree.
            if (language != kGerman && language != kEnglish) language = kEnglish;
            c.CoBoxStartLanguage.setItemIndex(language);
            CoBoxStartLanguageChange();
            applied = true;
        } catch (...) {
            applied = false;
        }
    }
    if (!applied) c.CoBoxStartLanguage.setItemIndex(kEnglish);

    // Placed once, by fixed offsets from the centre of the client area.
    c.PanStart.setBounds(form.clientWidth() / 2 - 150, form.clientHeight() / 2 - 200, 750, 624);

    c.PanStart.setVisible(true);
    c.PanMain.setVisible(false);
    c.PanAppDet.setVisible(false);
    c.GBoxFilter.setVisible(false);
    c.TGridFilter.setVisible(false);

    groesseanpassen(c);
    nosecondcheck = false;
}

void TForm1::FormResize() { groesseanpassen(c); }

void TForm1::CoBoxStartLanguageChange() {
    // An index of -1 arrives as 255, like any index outside 0 and 1.
    catalogue::languagestart(c, ressourcenpfad, static_cast<std::uint8_t>(c.CoBoxStartLanguage.itemIndex()));
}

catalogue::Language TForm1::language() const { return catalogue::languageOf(c.CoBoxStartLanguage.itemIndex()); }

void TForm1::ButStartSTARTClick() {
    makeFolder(datenpfad);
    if (options_.claimDataFolder && claim_.claim(datenpfad) == FolderClaim::Outcome::HeldElsewhere) {
        platform.showMessage(std::string(catalogue::textsOf(language()).alreadyOpen));
        return;
    }
    writeLanguageIndex(langFilePath(), c.CoBoxStartLanguage.itemIndex());
    catalogue::languageeinfuegen(c, messages);
    describeTrackBars(c, language());
    FDConnection1.backUpDaily(backupDay());
    FDConnection1.setConnected(true);
    if (const auto problem = FDConnection1.store().backupProblem())
        platform.showMessage(std::string(catalogue::textsOf(language()).backupFailed) + "\n" +
                             catalogue::describe(*problem, language()));
    list::appsneuladen(c, FDConnection1);
    groesseanpassen(c);
    c.PanMain.setVisible(true);
    c.PanStart.setVisible(false);
    c.LabADT1AktRow.setText("0");
}

void TForm1::ButStartTutorial1Click() {
    report::openFile(platform, ressourcenpfad + std::string(catalogue::kTutorialFile), language());
}

void TForm1::ButMainNEUClick() { editing::newApp(editor()); }

void TForm1::CkBoxFilterChange() { list::CkBoxFilterChange(c); }

void TForm1::ButMainFeedbackClick() {
    ui::TMisc::Open(platform, "mailto:" + std::string(catalogue::kFeedbackAddress));
    platform.showMessage(messages.feedback);
}

void TForm1::TGridMainDblClick() { editing::openApp(editor()); }

void TForm1::ButADZurueckClick() { editing::leaveEditor(editor()); }

void TForm1::ButADspeichernClick() { editing::saveApp(editor()); }

void TForm1::ButADloeschenClick() { editing::deleteApp(editor()); }

void TForm1::TGridMainSelectCell(int col, int row, bool& allow) { list::TGridMainSelectCell(c, col, row, allow); }

void TForm1::TGridMainGetCellLayout(int col, int row, ui::CellLayout& layout) {
    list::TGridMainGetCellLayout(c, col, row, layout);
}

void TForm1::TabItem01Click() { evaluation::berechnung(c); }

void TForm1::CkBoxADT103Change() { evaluation::CkBoxADT103Change(c); }

void TForm1::TBarChange(ui::Criterion& criterion, bool weight) {
    evaluation::trackBarChange(c, nosecondcheck, criterion, weight);
    describeValue(criterion, weight);
}

void TForm1::EditQuestionExit(ui::Criterion& criterion) {
    evaluation::checkup(c, nosecondcheck, static_cast<std::uint8_t>(criterion.code));
}

void TForm1::ButADBerichtClick() {
    evaluation::berechnung(c);
    report::saveAppReport(editing::editorApp(c), evaluation::editorInputs(c), platform, language(), today());
}

std::tm today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void TForm1::EditQuestionChange(ui::Criterion& criterion) { nameTrackBars(criterion, language()); }

void TForm1::ButStartENDEClick() { form.close(); }

void TForm1::ButMainENDEClick() {
    FDConnection1.setConnected(false);
    claim_.release();
    c.TGridMain.setVisible(false);
    form.close();
}

}  // namespace app
