#pragma once
// Making the widget that shows one control of the form model, with the
// settings the design fixes once (fonts, word wrap, lengths, items, ranges).
// What can change later is shown by Mirror.h.

#include <QFont>
#include <QLineEdit>
#include <QString>
#include <functional>

#include "ui/Control.h"

class QWidget;

namespace desktop {

// A track bar's value runs from 0 to 100 with fractions; the slider counts
// hundredths of it, so that dragging gives fractional values.
inline constexpr int kSliderStepsPerUnit = 100;
int sliderPosition(float value);
float trackBarValue(int position);

// A model length in whole pixels.
int pixels(double length);

// The font with the control's point size; a size of 0 keeps the font.
QFont withPointSize(QFont font, double pointSize);

// The widget of an edit. Tells the window when Qt moves the keyboard focus
// in or out, so that the window can decide whether the user did it.
class EditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void(Qt::FocusReason)> onFocusIn;
    std::function<void(Qt::FocusReason)> onFocusOut;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Creates the widget of control as a child of parent (a tab page becomes a
// page of its tab widget). pictureFolder is where pictures of images are
// looked for.
QWidget* createWidget(ui::Control& control, QWidget* parent, const QString& pictureFolder);

}  // namespace desktop
