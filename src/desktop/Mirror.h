#pragma once
// Showing a model control's state on its widget, one property at a time.
// Signals of the widget are blocked meanwhile: showing the model's state
// must never come back to the model as an action of the user.

#include "ui/Control.h"

class QWidget;

namespace desktop {

// Shows one property of control on its widget; a property that the kind
// does not have is ignored. The grid's cells and rows are shown at once.
void mirror(ui::Control& control, QWidget& widget, ui::Property property);
// Shows every property.
void mirrorAll(ui::Control& control, QWidget& widget);

}  // namespace desktop
