/*
 * UI_NAMED_CONTROLS is the one list of the form's fixed controls. It is expanded here into
 * reference members and in the constructor into their lookups, so a new control needs only a new
 * entry in the list. Controls that come in numbered series (tab pages, category rows, platform
 * rows, comparison choices) are also reached through arrays indexed by their number. Each
 * criterion row gathers its controls in a Criterion. Where an array entry and a named reference
 * name the same control, both reach one object, and criterion(key) finds a row through indexOf
 * without any lookup by name.
 */
#pragma once
// Typed references to the form's named controls, looked up once by name, so
// that the program's routines read like the form they work on.

#include <array>

#include "ui/Criteria.h"
#include "ui/Form.h"

namespace ui {

// The named controls outside the criterion rows.
#define UI_NAMED_CONTROLS(X)                                                                    \
    X(Panel, PanStart)                                                                           \
    X(Image, ImageStart)                                                                         \
    X(ComboBox, CoBoxStartLanguage)                                                              \
    X(Memo, MemoStart)                                                                           \
    X(Button, ButStartTutorial1)                                                                 \
    X(Label, LabStartTutorial2)                                                                  \
    X(Button, ButStartSTART)                                                                     \
    X(Button, ButStartENDE)                                                                      \
    X(Panel, PanMain)                                                                            \
    X(GroupBox, GBoxMain)                                                                        \
    X(Button, ButMainNEU)                                                                        \
    X(CheckBox, CkBoxFilter)                                                                     \
    X(GroupBox, GBoxFilter)                                                                      \
    X(Button, ButMainFeedback)                                                                   \
    X(Button, ButMainENDE)                                                                       \
    X(Grid, TGridMain)                                                                           \
    X(Grid, TGridFilter)                                                                         \
    X(Panel, PanAppDet)                                                                          \
    X(GroupBox, GBoxAppDet)                                                                      \
    X(Button, ButADZurueck)                                                                      \
    X(Button, ButADspeichern)                                                                    \
    X(Button, ButADloeschen)                                                                     \
    X(TabControl, TConAD)                                                                        \
    X(TabPage, TabItem01)                                                                        \
    X(Label, LabADT100)                                                                          \
    X(Label, LabADT101)                                                                          \
    X(Label, LabADT102)                                                                          \
    X(Label, LabADT103)                                                                          \
    X(Label, LabADT104)                                                                          \
    X(Label, LabADT105)                                                                          \
    X(Label, LabADT106)                                                                          \
    X(Label, LabADT107)                                                                          \
    X(Label, LabADT108)                                                                          \
    X(Label, LabADT109)                                                                          \
    X(Label, LabADT110)                                                                          \
    X(Label, LabADT111)                                                                          \
    X(Edit, EditADT101)                                                                          \
    X(Edit, EditADT102)                                                                          \
    X(Edit, EditADT103)                                                                          \
    X(Edit, EditADT104)                                                                          \
    X(Edit, EditADT105)                                                                          \
    X(Edit, EditADT106)                                                                          \
    X(Edit, EditADT107)                                                                          \
    X(Edit, EditADT108)                                                                          \
    X(RadioButton, RButADT111)                                                                   \
    X(RadioButton, RButADT112)                                                                   \
    X(RadioButton, RButADT121)                                                                   \
    X(RadioButton, RButADT122)                                                                   \
    X(RadioButton, RButADT131)                                                                   \
    X(RadioButton, RButADT132)                                                                   \
    X(RadioButton, RButADT141)                                                                   \
    X(RadioButton, RButADT142)                                                                   \
    X(RadioButton, RButADT151)                                                                   \
    X(RadioButton, RButADT152)                                                                   \
    X(CheckBox, CkBoxADT101)                                                                     \
    X(CheckBox, CkBoxADT102)                                                                     \
    X(CheckBox, CkBoxADT103)                                                                     \
    X(Label, LabADT1101)                                                                         \
    X(ComboBox, CoBoxADT101)                                                                     \
    X(Label, LabADT1102)                                                                         \
    X(ComboBox, CoBoxADT102)                                                                     \
    X(Label, LabADT1ErgTXT1)                                                                     \
    X(Label, LabADT1Erg)                                                                         \
    X(Label, LabADT1ErgTXT2)                                                                     \
    X(Label, LabADT1ID)                                                                          \
    X(Label, LabADT1AnzItem)                                                                     \
    X(Label, LabADT1AktRow)                                                                      \
    X(GroupBox, GBoxADT1Kat)                                                                     \
    X(GroupBox, GBoxADT1Schwach)                                                                 \
    X(Memo, MemoADT1Schwach)                                                                     \
    X(Button, ButADBericht)                                                                      \
    X(Button, ButADExport)                                                                       \
    X(Button, ButMainVergleich)                                                                  \
    X(Button, ButMainImport)                                                                     \
    X(Button, ButMainExport)                                                                     \
    X(Edit, EditMainSuche)                                                                       \
    X(ComboBox, CoBoxMainKlasse)                                                                 \
    X(ComboBox, CoBoxMainPlattform)                                                              \
    X(Panel, PanVergleich)                                                                       \
    X(GroupBox, GBoxVgl)                                                                         \
    X(Button, ButVglZurueck)                                                                     \
    X(Button, ButVglBericht)                                                                     \
    X(ComboBox, CoBoxVgl1)                                                                       \
    X(ComboBox, CoBoxVgl2)                                                                       \
    X(ComboBox, CoBoxVgl3)                                                                       \
    X(Grid, TGridVergleich)                                                                      \
    X(Button, ButStartKatalog)                                                                   \
    X(Panel, PanKatalog)                                                                         \
    X(RadioButton, RButKatalogDatei)                                                             \
    X(RadioButton, RButKatalogServer)                                                            \
    X(Label, LabKatalogServer)                                                                   \
    X(Edit, EditKatalogServer)                                                                   \
    X(Label, LabKatalogPort)                                                                     \
    X(Edit, EditKatalogPort)                                                                     \
    X(Label, LabKatalogDatenbank)                                                                \
    X(Edit, EditKatalogDatenbank)                                                                \
    X(Label, LabKatalogBenutzer)                                                                 \
    X(Edit, EditKatalogBenutzer)                                                                 \
    X(Button, ButKatalogTesten)                                                                  \
    X(Label, LabKatalogErgebnis)                                                                 \
    X(Label, LabKatalogHinweis)                                                                  \
    X(Button, ButKatalogOK)                                                                      \
    X(Button, ButKatalogAbbrechen)                                                               \
    X(Panel, PanPasswort)                                                                        \
    X(Label, LabPasswortFrage)                                                                   \
    X(Label, LabStartPasswort)                                                                   \
    X(Edit, EditStartPasswort)                                                                   \
    X(CheckBox, CkBoxStartPasswortMerken)                                                        \
    X(Label, LabADT1Stand)                                                                      \
    X(Button, ButADVerlauf)                                                                      \
    X(Button, ButMainGeloescht)                                                                  \
    X(Panel, PanVerlauf)                                                                         \
    X(GroupBox, GBoxVerlauf)                                                                     \
    X(Button, ButVerlaufZurueck)                                                                 \
    X(Button, ButVerlaufUebernehmen)                                                             \
    X(Label, LabVerlaufTitel)                                                                    \
    X(Grid, TGridVerlauf)                                                                        \
    X(Memo, MemoVerlaufUnterschiede)                                                             \
    X(Panel, PanGeloescht)                                                                       \
    X(GroupBox, GBoxGeloescht)                                                                   \
    X(Button, ButGelZurueck)                                                                     \
    X(Button, ButGelWiederherstellen)                                                            \
    X(Label, LabGelTitel)                                                                        \
    X(Grid, TGridGeloescht)

// The controls of one criterion row.
struct Criterion {
    // The key this row belongs to, taken from keyAt at the row's storage index; it is
    // value-initialised until the constructor sets it.
    Key key{};
    // Set from codeOf(key) when the row is built.
    int code = 0;
    // Set from roleOf(key). A Free role makes the question edit the warning target; any other role
    // makes the question label the warning target.
    SlotRole role = SlotRole::Fixed;
    // The panel holding the whole row, found under panelName(key).
    Panel* row = nullptr;
    // Null for every key where hasQuestionLabel(key) is false.
    Label* question = nullptr;         // fixed criteria and hidden slots
    // Null for every key where hasQuestionEdit(key) is false.
    Edit* questionEdit = nullptr;      // slots 9 and 10
    // Typed as the shared base so that a font colour can be set on either kind. It stays null when
    // the control its role selects was not looked up for this key.
    ColoredTextControl* warningTarget = nullptr;  // question label, or the edit of a free criterion
    // Weight and rating are separate track bars, each with a continuous value kept within 0 to
    // 100. Setting a different value raises the bar's change event, except while the form is still
    // loading its design.
    TrackBar* weightBar = nullptr;
    TrackBar* ratingBar = nullptr;
    // Every one of the eight label pointers is taken from a reference that form.get returned for
    // every key, so none of them is null after construction.
    Label* weightLabel = nullptr;
    Label* ratingLabel = nullptr;
    // Captions and percent labels for the two bars; each is found under its own name function of
    // the key.
    Label* weightCaption = nullptr;
    Label* ratingCaption = nullptr;
    Label* weightPercent = nullptr;
    Label* ratingPercent = nullptr;
};

// Holds a reference to the form and non-owning pointers to its controls. The form must outlive
// this object.
struct Controls {
    // Explicit, so that a Form never turns into a Controls by implicit conversion. Every lookup by
    // name happens in this constructor.
    explicit Controls(Form& form);

    // The form itself: its caption, client size and platform services.
    Form& form;

// X(Button, ButMainNEU) expands here to Button& ButMainNEU; and in the constructor to
// ButMainNEU(form.get<Button>("ButMainNEU")). A member's name is therefore the control's name in
// the form, and renaming the member renames the lookup.
#define UI_DECLARE_CONTROL(kind, name) kind& name;
    // The references are declared in list order, and the constructor's initialisers come from the
    // same list. They therefore run in the order they are written.
    UI_NAMED_CONTROLS(UI_DECLARE_CONTROL)
#undef UI_DECLARE_CONTROL

    // Tab pages 1 to 10 with their group boxes GBoxADT1 to GBoxADT10, and the
    // title labels of pages 2 to 10, by number.
    std::array<TabPage*, 11> tabItem{};
    // Index 0 is never filled; the constructor fills 1 to 10 so that a page number indexes the
    // array directly.
    std::array<GroupBox*, 11> pageBox{};
    // Filled only from kFirstCategory on; lower indices stay null.
    std::array<Label*, 11> categoryTitle{};
    // The five platform rows: the yes and no buttons (RButADT1{p}1 and
    // RButADT1{p}2) and the download link (EditADT104 to EditADT108).
    std::array<RadioButton*, kPlatformCount> platformYes{};
    // Index p holds platform p + 1: index 0 is RButADT111 and RButADT112. These are the same
    // objects as the named references of those names, reached here by number.
    std::array<RadioButton*, kPlatformCount> platformNo{};
    // Index p holds EditADT10 followed by 4 + p, so index 0 is EditADT104 and index 4 is
    // EditADT108.
    std::array<Edit*, kPlatformCount> platformLink{};
    // The rows of the categories box on the first page, by category 2 to
    // 10: its caption LabADT1KatTXT{t}, meter MeterADT1Kat{t} and value
    // label LabADT1Kat{t}.
    std::array<Label*, 11> categoryCaption{};
    // Entries outside kFirstCategory to kLastCategory stay null.
    std::array<Meter*, 11> categoryMeter{};
    // Shares its index with categoryCaption and categoryMeter, so one category number reaches the
    // caption, meter and value of the same row.
    std::array<Label*, 11> categoryValue{};
    // The comparison's three choices of an app, CoBoxVgl1 to CoBoxVgl3.
    std::array<ComboBox*, 3> comparedApp{};
    // The 90 criteria in storage order (indexOf).
    std::array<Criterion, kKeyCount> criteria;

    // indexOf(key) gives the row's position in storage order. std::array's [] does no bounds
    // check, so that position must lie below kKeyCount. The result is the stored row itself, so a
    // change made through it stays in criteria.
    Criterion& criterion(Key key) { return criteria[indexOf(key)]; }
};

}  // namespace ui
