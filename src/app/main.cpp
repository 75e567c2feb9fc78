/*
 * Implements TForm1, the form whose handlers drive the program. The constructor builds the design
 * into the form, takes the control references and binds every event, mostly to thin handlers that
 * pass the controls on to the list, editing, evaluation, catalogue and report routines. FormCreate
 * runs later through create(): it fixes the folders and the store's location, applies the stored
 * language and shows only the start panel. START claims the data folder, stores the language,
 * loads the texts, opens the shared catalogue or the local store, loads the list and swaps the
 * panels. END on the main screen disconnects and releases the claim before closing.
 */
#include "app/main.h"

#include <cstdio>
#include <ctime>

#include "app/Accessibility.h"
#include "app/CatalogueFile.h"
#include "app/LangFile.h"
#include "app/Layout.h"
#include "editing/EditorApp.h"
#include "catalogue/ExchangeTexts.h"
#include "catalogue/Failures.h"
#include "catalogue/Texts.h"
#include "evaluation/routinen.h"
#include "list/AppList.h"
#include "list/ListView.h"
#include "report/AppReport.h"
#include "report/OpenFile.h"
#include "storage/Versions.h"
#include "ui/Dialogs.h"

namespace app {
namespace {

// Builds the design into the form before the control references are taken.
ui::Form& designed(ui::Form& form) {
    ui::buildDesign(form);
    return form;
}

// A day as the backups and kept files are named by it: YYYY-MM-DD.
std::string isoDay(const std::tm& day) {
    // The ten characters of YYYY-MM-DD and the terminator fit in 16.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// The language index kept in lang.txt: 0 German, 1 English.
constexpr int kGerman = 0;
constexpr int kEnglish = 1;

// The day of a YYYY-MM-DD text.
std::tm dayOf(const std::string& isoDay) {
    // On a text that does not parse in full, the adjustments below are skipped.
    std::tm day{};
    if (std::sscanf(isoDay.c_str(), "%4d-%2d-%2d", &day.tm_year, &day.tm_mon, &day.tm_mday) == 3) {
        // std::tm counts years from 1900 and months from 0, so the parsed numbers are shifted; a
        // month text "03" becomes tm_mon 2.
        day.tm_year -= 1900;
        day.tm_mon -= 1;
    }
    return day;
}

}  // namespace

TForm1::TForm1(ui::Platform& platform, double clientWidth, double clientHeight, Options options)
    : platform(platform), form(platform, clientWidth, clientHeight), c(designed(form)), options_(std::move(options)) {
    bindEvents();
}

void TForm1::bindEvents() {
    // The exception's text is made in the language chosen at the moment the error is described,
    // not at binding time.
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
    c.TGridMain.onHeaderClick = [this](int col) { TGridMainHeaderClick(col); };
    c.EditMainSuche.onChange = [this] { EditMainSucheChange(); };
    c.CoBoxMainKlasse.onChange = [this] { CoBoxMainKlasseChange(); };
    c.CoBoxMainPlattform.onChange = [this] { CoBoxMainPlattformChange(); };
    c.ButADZurueck.onClick = [this] { ButADZurueckClick(); };
    c.ButADspeichern.onClick = [this] { ButADspeichernClick(); };
    c.ButADloeschen.onClick = [this] { ButADloeschenClick(); };
    c.TabItem01.onClick = [this] { TabItem01Click(); };
    c.CkBoxADT103.onChange = [this] { CkBoxADT103Change(); };
    c.LabADT1AktRow.onChange = [this] { LabADT1AktRowChange(); };
    c.ButMainExport.onClick = [this] { ButMainExportClick(); };
    c.ButADExport.onClick = [this] { ButADExportClick(); };
    c.ButMainImport.onClick = [this] { ButMainImportClick(); };
    for (ui::Criterion& criterion : c.criteria) {
        // Each lambda keeps a reference to its element of c.criteria, so those elements must stay
        // in place for as long as their handlers can fire.
        criterion.weightBar->onChange = [this, &criterion] { TBarChange(criterion, true); };
        criterion.ratingBar->onChange = [this, &criterion] { TBarChange(criterion, false); };
        // The question edits of category 10 have no exit check.
        if (criterion.questionEdit && criterion.key.category != 10)
            criterion.questionEdit->onExit = [this, &criterion] { EditQuestionExit(criterion); };
    }
    c.ButADBericht.onClick = [this] { ButADBerichtClick(); };
    bindCatalogue();
    for (ui::Criterion& criterion : c.criteria)
        if (criterion.role == ui::SlotRole::Free)
            criterion.questionEdit->onChange = [this, &criterion] { EditQuestionChange(criterion); };
    bindComparison();
    bindHistory();
}

void TForm1::FormCreate() {
    // The resource folder is derived from the executable's folder and the data folder may fall
    // back on it, so exepfad must be set first.
    exepfad = platform.executableFolder();
    ressourcenpfad = resourceFolder(exepfad);
    datenpfad = chooseDataFolder(options_.dataFolder, exepfad, platform.userDataFolder());
    // The store's location follows from the options and the data folder chosen just above.
    FDConnection1.setLocation(locationOf(options_, datenpfad));
    FDConnection1.onWaiting = [this](bool waiting) { platform.waitingForData(waiting); };
    // A version names the save that stored it: the program's clock, the user.
    FDConnection1.stamp = [this] { return storage::Stamp{storage::momentOf(platform.now()), platform.userName()}; };

    std::int32_t language = 0;
    bool applied = false;
    // The stored index is applied only when lang.txt can be read; a stored 7, for example, becomes
    // 1 and the start screen shows English.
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
    // Here only the index is set; CoBoxStartLanguageChange is called directly only on the
    // stored-index path above.
    if (!applied) c.CoBoxStartLanguage.setItemIndex(kEnglish);

    // Placed by fixed offsets from the centre of the client area; a smaller
    // window than the design keeps it inside, whenever the size changes.
    startPanelX_ = form.clientWidth() / 2 - 150;
    startPanelY_ = form.clientHeight() / 2 - 200;
    c.PanStart.setBounds(startPanelX_, startPanelY_, 750, 624);
    // FormResize fits from these kept values, not from the panel's current place, so a window that
    // grows back returns the panel here.
    fitStartPanel(c, startPanelX_, startPanelY_);

    // Only the start panel is shown until START; the list, the editor and the filter stay hidden.
    c.PanStart.setVisible(true);
    c.PanMain.setVisible(false);
    c.PanAppDet.setVisible(false);
    c.GBoxFilter.setVisible(false);
    c.TGridFilter.setVisible(false);

    groesseanpassen(c);
    nosecondcheck = false;
}

void TForm1::FormResize() {
    groesseanpassen(c);
    fitStartPanel(c, startPanelX_, startPanelY_);
}

void TForm1::CoBoxStartLanguageChange() {
    // An index of -1 arrives as 255, like any index outside 0 and 1.
    catalogue::languagestart(c, ressourcenpfad, static_cast<std::uint8_t>(c.CoBoxStartLanguage.itemIndex()));
}

catalogue::Language TForm1::language() const { return catalogue::languageOf(c.CoBoxStartLanguage.itemIndex()); }

void TForm1::ButStartSTARTClick() {
    // The folder must exist before it can be claimed and before lang.txt is written into it.
    makeFolder(datenpfad);
    // Many copies work on a shared catalogue at once; the claim is for the
    // teacher's own file.
    if (!onServer() && options_.claimDataFolder &&
        claim_.claim(datenpfad) == FolderClaim::Outcome::HeldElsewhere) {
        platform.showMessage(std::string(catalogue::textsOf(language()).alreadyOpen));
        return;
    }
    // The language is stored only on START, so a choice made on the start screen without starting
    // is not kept.
    writeLanguageIndex(langFilePath(), c.CoBoxStartLanguage.itemIndex(), language());
    // The message texts are filled here, which is why they stay empty before START.
    catalogue::languageeinfuegen(c, messages);
    describeTrackBars(c, language());
    if (onServer()) {
        // A false return means START stops with the start screen still shown; a failure
        // connectStore rethrows also leaves before the list is loaded and the panels are swapped.
        if (!connectCatalogue()) return;
    } else {
        connectStore();
    }
    list::appsneuladen(c, FDConnection1);
    groesseanpassen(c);
    c.PanMain.setVisible(true);
    c.PanStart.setVisible(false);
    c.LabADT1AktRow.setText("0");
}

void TForm1::connectStore() {
    const std::string today = isoDay(platform.now());
    // The daily backup is named by today's day and is made before the store is opened.
    FDConnection1.backUpDaily(today);
    try {
        FDConnection1.setConnected(true);
    } catch (const ui::FailureError& error) {
        // A file that cannot be read as a database at all: a sound copy
        // brings the teacher's work back, else it is reported as it is.
        const bool damaged = error.failure().kind == ui::Failure::Kind::Damaged ||
                             error.failure().kind == ui::Failure::Kind::EmptyDatabase;
        // Only Damaged and EmptyDatabase failures are offered a restore; any other failure, or a
        // refused or missing copy, rethrows the original error.
        if (!damaged || !restoredFromCopy(error.failure(), today)) throw;
        // A second failure on this connect is not caught here.
        FDConnection1.setConnected(true);
    }
    const catalogue::Texts& texts = catalogue::textsOf(language());
    // A store can open and still report damage. With a copy, a No leaves it open as it is and
    // shows nothing more; without a copy, the damage is shown with its detail.
    if (const auto damage = FDConnection1.store().damage()) {
        const bool hasCopy = storage::newestSoundCopy(FDConnection1.location()).has_value();
        if (hasCopy && restoredFromCopy(*damage, today)) {
            FDConnection1.setConnected(true);
        } else if (!hasCopy) {
            platform.showMessageWithDetails(catalogue::formatted(texts.damaged, {FDConnection1.location().where}),
                                            damage->detail);
        }
    }
    // The store is fetched after any reconnect above, and the read-only and backup messages are
    // independent, so both can appear.
    storage::AppStore& store = FDConnection1.store();
    if (store.readOnly())
        platform.showMessage(catalogue::formatted(texts.readOnlyDatabase, {FDConnection1.location().where}));
    if (const auto problem = store.backupProblem())
        platform.showMessage(std::string(texts.backupFailed) + "\n" + catalogue::describe(*problem, language()));
}

bool TForm1::restoredFromCopy(const ui::Failure& damage, const std::string& today) {
    const std::optional<storage::SoundCopy> copy = storage::newestSoundCopy(FDConnection1.location());
    if (!copy) return false;
    const catalogue::Texts& texts = catalogue::textsOf(language());
    const std::string where = FDConnection1.location().where;
    // The question names the store, the copy's day in report form, and the name the damaged file
    // is kept under, such as appbewertung-beschaedigt- followed by today's day and .db.
    const std::string question =
        catalogue::formatted(texts.restoreQuestion, {where, report::reportDay(dayOf(copy->day), language()),
                                                     "appbewertung-beschaedigt-" + today + ".db"});
    const int answer = ui::myMessageDialog(platform, question, damage.detail, ui::DialogType::Confirmation,
                                           {ui::DialogButton::Yes, ui::DialogButton::No}, ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return false;
    // The connection is closed before the copy replaces the file; the caller connects again.
    FDConnection1.setConnected(false);
    storage::restoreCopy(FDConnection1.location(), *copy, today);
    return true;
}

void TForm1::ButStartTutorial1Click() {
    report::openFile(platform, ressourcenpfad + std::string(catalogue::kTutorialFile), language());
}

void TForm1::ButMainNEUClick() { editing::newApp(editor()); }

void TForm1::CkBoxFilterChange() { list::CkBoxFilterChange(c); }

void TForm1::EditMainSucheChange() { list::EditMainSucheChange(c); }

void TForm1::CoBoxMainKlasseChange() { list::CoBoxMainKlasseChange(c); }

void TForm1::CoBoxMainPlattformChange() { list::CoBoxMainPlattformChange(c); }

void TForm1::TGridMainHeaderClick(int col) { list::TGridMainHeaderClick(c, col); }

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

void TForm1::LabADT1AktRowChange() {
    // Only the exact text "0" clears the list's selection.
    if (c.LabADT1AktRow.text() == "0") c.TGridMain.clearSelection();
}

void TForm1::TBarChange(ui::Criterion& criterion, bool weight) {
    // weight is true for the weight bar and false for the rating bar.
    evaluation::trackBarChange(c, nosecondcheck, criterion, weight);
    describeValue(criterion, weight);
}

void TForm1::EditQuestionExit(ui::Criterion& criterion) {
    evaluation::checkup(c, nosecondcheck, static_cast<std::uint8_t>(criterion.code));
}

void TForm1::ButADBerichtClick() {
    // The evaluation runs before the report is saved, as it does when TabItem01 is clicked.
    evaluation::berechnung(c);
    report::saveAppReport(editing::editorApp(c), evaluation::editorInputs(c), platform, language(), platform.now());
}

void TForm1::EditQuestionChange(ui::Criterion& criterion) { nameTrackBars(criterion, language()); }

void TForm1::ButStartENDEClick() { form.close(); }

void TForm1::ButMainENDEClick() {
    // Unlike END on the start screen, this one closes the store and frees the folder claim before
    // closing the form.
    FDConnection1.setConnected(false);
    claim_.release();
    c.TGridMain.setVisible(false);
    form.close();
}

}  // namespace app
