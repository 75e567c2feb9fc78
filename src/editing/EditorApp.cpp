/*
 * Moves an app between the editor's controls and appdata::App. editorApp reads every control into
 * an App for saving. showApp writes an App into the controls: questions first, then bars, so the
 * rules on the bars see filled questions. The number helper turns label text into an optional
 * whole number.
 */
#include "editing/EditorApp.h"

#include <cstdint>
#include <optional>

#include "evaluation/routinen.h"
#include "ui/Text.h"

namespace editing {
namespace {

// Returns nothing for text that is not a whole number, such as an empty label.
std::optional<int> number(const std::string& text) {
    std::int32_t value = 0;
    if (!ui::tryStrToInt(text, value)) return std::nullopt;
    return value;
}

}  // namespace

appdata::App editorApp(const ui::Controls& c) {
    appdata::App app;
    app.name = c.EditADT101.text();
    app.content = c.EditADT102.text();
    app.goals = c.EditADT103.text();
    // The overall value stays optional, so an unreadable result label stores no value rather than
    // 0.
    app.value = number(c.LabADT1Erg.text());
    for (int p = 0; p < ui::kPlatformCount; ++p)
        app.platforms[p] = {c.platformYes[p]->isChecked(), c.platformLink[p]->text()};
    app.university = c.CkBoxADT101.isChecked();
    app.kindergarten = c.CkBoxADT102.isChecked();
    app.school = c.CkBoxADT103.isChecked();
    app.classFrom = c.CoBoxADT101.itemIndex();
    app.classTo = c.CoBoxADT102.itemIndex();
    for (int i = 0; i < ui::kKeyCount; ++i) {
        const ui::Criterion& criterion = c.criteria[i];
        // Weights and ratings fall back to 0 when their labels hold no number.
        app.criteria[i].weight = number(criterion.weightLabel->text()).value_or(0);
        app.criteria[i].rating = number(criterion.ratingLabel->text()).value_or(0);
        // A criterion without a question edit keeps the App's default question.
        if (criterion.questionEdit) app.criteria[i].question = criterion.questionEdit->text();
    }
    return app;
}

void showApp(ui::Controls& c, const appdata::App& app) {
    c.EditADT101.setText(app.name);
    c.EditADT102.setText(app.content);
    c.EditADT103.setText(app.goals);
    // Each platform sets its link, then checks either the yes or the no control; only the chosen
    // one is touched here.
    for (int p = 0; p < ui::kPlatformCount; ++p) {
        c.platformLink[p]->setText(app.platforms[p].link);
        (app.platforms[p].runs ? c.platformYes[p] : c.platformNo[p])->setIsChecked(true);
    }
    c.CkBoxADT101.setIsChecked(app.university);
    c.CkBoxADT102.setIsChecked(app.kindergarten);
    c.CkBoxADT103.setIsChecked(app.school);
    // A missing class becomes index 0 in the combo box.
    c.CoBoxADT101.setItemIndex(app.classFrom.value_or(0));
    c.CoBoxADT102.setItemIndex(app.classTo.value_or(0));
    // Run after the school box is set, so the class range is shown or hidden to match it.
    evaluation::CkBoxADT103Change(c);
    // Questions first: a free criterion keeps its values only while its
    // question is filled.
    for (int i = 0; i < ui::kKeyCount; ++i)
        if (c.criteria[i].questionEdit) c.criteria[i].questionEdit->setText(app.criteria[i].question);
    // The bars take floats; each weight is set before its rating, in key order.
    for (int i = 0; i < ui::kKeyCount; ++i) {
        c.criteria[i].weightBar->setValue(static_cast<float>(app.criteria[i].weight));
        c.criteria[i].ratingBar->setValue(static_cast<float>(app.criteria[i].rating));
    }
}

}  // namespace editing
