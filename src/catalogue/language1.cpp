#include "catalogue/language1.h"

#include "app/main.h"
#include "ui/Text.h"

namespace catalogue {

void labelsanpassen(app::TForm1& f, const std::string& yes, const std::string& no, const std::string& weight,
                    const std::string& rating, const std::string& percent) {
    app::Controls& c = f.c;
    for (ui::RadioButton* button : {&c.RButADT111, &c.RButADT121, &c.RButADT131, &c.RButADT141, &c.RButADT151})
        button->setText(yes);
    for (ui::RadioButton* button : {&c.RButADT112, &c.RButADT122, &c.RButADT132, &c.RButADT142, &c.RButADT152})
        button->setText(no);
    for (app::Criterion& criterion : c.criteria) {
        criterion.weightCaption->setText(weight);
        criterion.ratingCaption->setText(rating);
        criterion.weightPercent->setText(percent);
        criterion.ratingPercent->setText(percent);
    }
    alignQuestions(f);
}

void alignQuestions(app::TForm1& f) {
    for (app::Criterion& criterion : f.c.criteria) {
        if (criterion.key.slot > 8) continue;  // the slot-9 labels keep their top alignment
        ui::Label& label = *criterion.question;
        label.setVertAlign(ui::utf16Length(label.text()) > kLongQuestion ? ui::VertAlign::Top : ui::VertAlign::Center);
    }
}

}  // namespace catalogue
