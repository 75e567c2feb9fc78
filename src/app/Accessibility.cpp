#include "app/Accessibility.h"

#include <string>

#include "catalogue/ReportTexts.h"
#include "evaluation/routinen.h"

namespace app {
namespace {

// The shown value, as the bar's label writes it, with its percent sign.
std::string valueOf(const ui::TrackBar& bar) { return std::to_string(evaluation::shownValue(bar.value())) + " %"; }

}  // namespace

void nameTrackBars(ui::Criterion& criterion, catalogue::Language language) {
    const catalogue::ReportTexts& t = catalogue::reportTextsOf(language);
    // The question: the label's text, or the typed one of a free criterion.
    const std::string& question = criterion.warningTarget->text();
    criterion.weightBar->setAccessible(std::string(t.weightOf) + question, valueOf(*criterion.weightBar));
    criterion.ratingBar->setAccessible(std::string(t.ratingOf) + question, valueOf(*criterion.ratingBar));
}

void describeTrackBars(ui::Controls& c, catalogue::Language language) {
    for (ui::Criterion& criterion : c.criteria) nameTrackBars(criterion, language);
}

void describeValue(ui::Criterion& criterion, bool weight) {
    ui::TrackBar& bar = weight ? *criterion.weightBar : *criterion.ratingBar;
    std::string value = valueOf(bar);
    if (value != bar.accessibleDescription()) bar.setAccessible(bar.accessibleName(), std::move(value));
}

}  // namespace app
