#include "evaluation/routinen.h"

#include <cmath>
#include <string>

#include "evaluation/Score.h"
#include "evaluation/Summary.h"
#include "ui/Text.h"

namespace evaluation {
namespace {

std::string digits(long long value) { return std::to_string(value); }

// Sets the guard for the free-question rule's own changes and clears it
// again however the changes end.
class NoSecondCheck {
public:
    explicit NoSecondCheck(bool& flag) : flag_(flag) { flag_ = true; }
    ~NoSecondCheck() { flag_ = false; }
    NoSecondCheck(const NoSecondCheck&) = delete;
    NoSecondCheck& operator=(const NoSecondCheck&) = delete;

private:
    bool& flag_;
};

void warningRule(ui::Criterion& c) {
    const int r = ui::strToInt(c.ratingLabel->text());
    const int w = ui::strToInt(c.weightLabel->text());
    c.warningTarget->setFontColor(isWeak(w, r) ? ui::kRed : ui::kBlack);
}

// A rated criterion that is not free carries a weight of at least 1.
void ratedCriterionRule(ui::Criterion& c) {
    const int r = ui::strToInt(c.ratingLabel->text());
    const int w = ui::strToInt(c.weightLabel->text());
    if (r >= 1 && w == 0) c.weightBar->setValue(1);
}

// A free criterion is weighted and rated only while its question is filled,
// and a filled question gives it a weight of at least 1.
void freeQuestionRule(bool& nosecondcheck, ui::Criterion& c) {
    if (nosecondcheck) return;
    const bool hasQuestion = !c.questionEdit->text().empty();
    const float G = c.weightBar->value();
    const float B = c.ratingBar->value();
    if (hasQuestion) {
        if (G == 0) {
            NoSecondCheck guard(nosecondcheck);
            c.weightBar->setValue(1);
        }
    } else if (G > 0 || B > 0) {
        NoSecondCheck guard(nosecondcheck);
        if (G > 0) c.weightBar->setValue(0);
        if (c.ratingBar->value() > 0) c.ratingBar->setValue(0);
    }
}

}  // namespace

long long roundHalfEven(long double value) {
    const long double floor = std::floor(value);
    const long double fraction = value - floor;
    long long result = static_cast<long long>(floor);
    if (fraction > 0.5L || (fraction == 0.5L && result % 2 != 0)) ++result;
    return result;
}

int shownValue(float value) { return static_cast<int>(roundHalfEven(value)); }

void trackBarChange(ui::Controls& c, bool& nosecondcheck, ui::Criterion& criterion, bool weight) {
    ui::TrackBar& bar = weight ? *criterion.weightBar : *criterion.ratingBar;
    ui::Label& label = weight ? *criterion.weightLabel : *criterion.ratingLabel;
    label.setText(digits(shownValue(bar.value())));
    checkup(c, nosecondcheck, static_cast<std::uint8_t>(criterion.code));
}

void checkup(ui::Controls& c, bool& nosecondcheck, std::uint8_t code) {
    ui::Key key{};
    if (!ui::keyOfCode(code, key)) return;
    ui::Criterion& criterion = c.criterion(key);
    warningRule(criterion);
    if (criterion.role != ui::SlotRole::Free)
        ratedCriterionRule(criterion);
    else
        freeQuestionRule(nosecondcheck, criterion);
}

void CkBoxADT103Change(ui::Controls& c) {
    const bool school = c.CkBoxADT103.isChecked();
    c.LabADT1101.setVisible(school);
    c.LabADT1102.setVisible(school);
    c.CoBoxADT101.setVisible(school);
    c.CoBoxADT102.setVisible(school);
}

AppInputs editorInputs(const ui::Controls& c) {
    AppInputs inputs;
    for (int i = 0; i < ui::kKeyCount; ++i) inputs[i] = {c.criteria[i].weightBar->value(), c.criteria[i].ratingBar->value()};
    return inputs;
}

void berechnung(ui::Controls& c) {
    // The mean of weight x rating over the weighted criteria.
    const AppInputs inputs = editorInputs(c);
    const Score overall = score(inputs);
    c.LabADT1AnzItem.setText(digits(overall.counted));
    c.LabADT1Erg.setText(digits(overall.value));
    // The categories and weak points change with the overall value, never
    // in between.
    refreshSummary(c, inputs);
}

void eingabenleeren(ui::Controls& c) {
    for (ui::Edit* edit : {&c.EditADT101, &c.EditADT102, &c.EditADT103}) edit->setText("");
    for (ui::Edit* link : c.platformLink) link->setText("");
    for (ui::RadioButton* no : c.platformNo) no->setIsChecked(true);
    c.CkBoxADT101.setIsChecked(false);
    c.CkBoxADT102.setIsChecked(false);
    c.CkBoxADT103.setIsChecked(false);
    c.LabADT1101.setVisible(false);
    c.LabADT1102.setVisible(false);
    c.CoBoxADT101.setVisible(false);
    c.CoBoxADT102.setVisible(false);
    c.CoBoxADT101.setItemIndex(0);
    c.CoBoxADT102.setItemIndex(0);
    for (int i = 0; i < ui::kQuestionEditCount; ++i) c.criterion(ui::questionEditKey(i)).questionEdit->setText("");

    // Questions are empty before any bar moves, and each category's ratings
    // reach 0 before its weights: no rule finds a reason to raise a weight.
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t) {
        for (int k = 1; k <= ui::kSlotCount; ++k) c.criterion({t, k}).ratingBar->setValue(0);
        for (int k = 1; k <= ui::kSlotCount; ++k) c.criterion({t, k}).weightBar->setValue(0);
        for (int k = 1; k <= ui::kSlotCount; ++k) c.criterion({t, k}).ratingLabel->setText("0");
        for (int k = 1; k <= ui::kSlotCount; ++k) c.criterion({t, k}).weightLabel->setText("0");
    }
}

}  // namespace evaluation
