// The start screen: the logo, the language, the start text with the
// tutorial link, START, END and KATALOG …; over the start text, shown one
// at a time in its place, the choice of the catalogue and the password
// that a server asks for at START.
#include "ui/design/Screens.h"

namespace ui::design {
namespace {

// KATALOG … beside START, in its row (the panel ends right below START).
void buildCatalogueChoice(Form& form, Panel& pan) {
    // Tab goes START, KATALOG …, END.
    place<Button>(form, "ButStartKatalog", &pan, 157, 568, 145, 49).setTabOrder(6);

    // In the start text's place, and its place in the tab order.
    auto& choice = place<Panel>(form, "PanKatalog", &pan, 6, 203, 737, 313);
    choice.setVisible(false);
    choice.setTabOrder(2);
    place<RadioButton>(form, "RButKatalogDatei", &choice, 16, 12, 500, 24).setGroupName("Katalog");
    place<RadioButton>(form, "RButKatalogServer", &choice, 16, 42, 500, 24).setGroupName("Katalog");
    const char* const fields[] = {"Server", "Datenbank", "Benutzer"};
    for (int i = 0; i < 3; ++i) {
        const double y = 80 + 36 * i;
        place<Label>(form, std::string("LabKatalog") + fields[i], &choice, 40, y + 2, 110, 24);
        place<Edit>(form, std::string("EditKatalog") + fields[i], &choice, 150, y, 300, 28);
    }
    place<Label>(form, "LabKatalogPort", &choice, 466, 82, 50, 24);
    auto& port = place<Edit>(form, "EditKatalogPort", &choice, 520, 80, 80, 28);
    port.setMaxLength(5);
    // Server, port, database, user.
    port.setTabOrder(4);
    place<Button>(form, "ButKatalogTesten", &choice, 466, 150, 250, 32);
    place<Label>(form, "LabKatalogErgebnis", &choice, 40, 188, 680, 44).setWordWrap(true);
    place<Label>(form, "LabKatalogHinweis", &choice, 40, 234, 680, 34).setWordWrap(true);
    place<Button>(form, "ButKatalogOK", &choice, 426, 272, 140, 32);
    place<Button>(form, "ButKatalogAbbrechen", &choice, 576, 272, 140, 32);
}

void buildPasswordQuestion(Form& form, Panel& pan) {
    auto& password = place<Panel>(form, "PanPasswort", &pan, 6, 203, 737, 120);
    password.setVisible(false);
    password.setTabOrder(2);
    place<Label>(form, "LabPasswortFrage", &password, 16, 8, 705, 44).setWordWrap(true);
    place<Label>(form, "LabStartPasswort", &password, 16, 58, 120, 24);
    place<Edit>(form, "EditStartPasswort", &password, 140, 56, 300, 28).setHidesText(true);
    place<CheckBox>(form, "CkBoxStartPasswortMerken", &password, 140, 90, 500, 24);
}

}  // namespace

void buildStartScreen(Form& form) {
    auto& pan = place<Panel>(form, "PanStart", nullptr, 0, 0, 750, 625);
    pan.setVisible(false);
    place<Image>(form, "ImageStart", &pan, 6, 4, 737, 193).setPicture("logo/logo.png");
    auto& language = place<ComboBox>(form, "CoBoxStartLanguage", &pan, 592, 12, 145, 28);
    language.setItems({"Deutsch", "English"});
    language.setItemIndex(0);
    auto& memo = place<Memo>(form, "MemoStart", &pan, 6, 203, 737, 313);
    memo.setWordWrap(true);
    memo.setFontSize(11);
    place<Button>(form, "ButStartTutorial1", &pan, 300, 524, 40, 24);
    place<Label>(form, "LabStartTutorial2", &pan, 335, 524, 320, 24);
    place<Button>(form, "ButStartSTART", &pan, 6, 568, 145, 49);
    place<Button>(form, "ButStartENDE", &pan, 599, 568, 145, 49);
    buildCatalogueChoice(form, pan);
    buildPasswordQuestion(form, pan);
}

}  // namespace ui::design
