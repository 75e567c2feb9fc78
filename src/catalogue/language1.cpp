/*
 * Puts the repeated yes/no, weight, rating and percent texts on the editor's platform and
 * criterion rows, then aligns each question label according to the length of its text.
 */
#include "catalogue/language1.h"

#include "ui/Text.h"

namespace catalogue {

void labelsanpassen(ui::Controls& c, const std::string& yes, const std::string& no, const std::string& weight,
                    const std::string& rating, const std::string& percent) {
    for (ui::RadioButton* button : c.platformYes) button->setText(yes);
    for (ui::RadioButton* button : c.platformNo) button->setText(no);
    for (ui::Criterion& criterion : c.criteria) {
        criterion.weightCaption->setText(weight);
        criterion.ratingCaption->setText(rating);
        criterion.weightPercent->setText(percent);
        criterion.ratingPercent->setText(percent);
    }
    alignQuestions(c);
}

void alignQuestions(ui::Controls& c) {
    for (ui::Criterion& criterion : c.criteria) {
        // Slots above 8 are skipped, so their labels keep whatever alignment they already have.
        if (criterion.key.slot > 8) continue;  // the slot-9 labels keep their top alignment
        ui::Label& label = *criterion.question;
        // Length counts UTF-16 units: a 121-unit question aligns to the top, while one of exactly
        // 120, or an empty one, stays centred.
        label.setVertAlign(ui::utf16Length(label.text()) > kLongQuestion ? ui::VertAlign::Top : ui::VertAlign::Center);
    }
}

}  // namespace catalogue
