#pragma once
// Making the widget that shows one control of the form model, with the
// settings the design fixes once (fonts, word wrap, lengths, items, ranges).
// What can change later is shown by Mirror.h.

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QString>
#include <functional>

#include "ui/Control.h"

class QScrollArea;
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

// The widget of a track bar. The focused one is framed in the highlight
// colour, whatever the style draws. A wheel turned over a slider that does
// not have the focus scrolls what lies around it instead of moving it.
class TrackBarWidget : public QSlider {
public:
    explicit TrackBarWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The widget of a combo box: like a slider, it takes the wheel only when it
// has the focus.
class ComboBoxWidget : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// The widget of a group box that scrolls its content up and down: the box
// keeps its place and size, and the controls inside keep their places within
// a content area that is as tall as they need. A vertical scroll bar shows
// only while the content is taller than the part of the box in sight (a box
// may reach below its parent's lower edge); what lies beyond the right edge
// stays cut off, as in a plain box.
class ScrollBox : public QGroupBox {
public:
    explicit ScrollBox(QWidget* parent);
    // Where the widgets of the controls in the box belong.
    QWidget* content() const { return content_; }
    QScrollArea* area() const { return area_; }
    // Sizes the content to the controls in it; after one of them moved,
    // grew, or was shown or hidden.
    void fitContent();
    // Scrolls just so far that the row (the box's own control) holding
    // widget is in sight, with room for the row above it.
    void bringIntoView(QWidget* widget);
    // The scroll box whose content holds widget, or none.
    static ScrollBox* around(QWidget* widget);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // The parent's resizes: the box may reach beyond its parent's edge.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The scrolled area covers the part of the box that its parent shows.
    void layOutArea();

    QScrollArea* area_;
    QWidget* content_;
};

// The widget in which the widgets of a control's children are made: the
// content of a scroll box, else the widget itself.
QWidget* childParent(QWidget* widget);

// Creates the widget of control as a child of parent (a tab page becomes a
// page of its tab widget). pictureFolder is where pictures of images are
// looked for.
QWidget* createWidget(ui::Control& control, QWidget* parent, const QString& pictureFolder);

}  // namespace desktop
