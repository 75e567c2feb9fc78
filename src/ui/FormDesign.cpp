#include "ui/FormDesign.h"

#include "ui/design/Screens.h"

namespace ui {

void buildDesign(Form& form) {
    // The screens one above the other in this order; only one shows at a time.
    design::buildStartScreen(form);
    design::buildListScreen(form);
    design::buildEditor(form);
    design::buildComparisonScreen(form);
    design::buildHistoryScreens(form);
}

}  // namespace ui
