/*
 * Builds the Qt widget for a model control and holds the small widget classes some kinds need.
 * createWidget hands the control to create, which picks the widget by kind and reads the model's
 * settings such as font size, wrapping and maximum length. It then names the widget after the
 * control. A group box that scrolls vertically becomes a ScrollBox, and childParent sends its
 * children into the box's content widget. The track bar and the combo box take the mouse wheel
 * only while they have focus. Slider positions are model values counted in kSliderStepsPerUnit
 * steps.
 */
#include "desktop/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "desktop/GridView.h"
#include "desktop/TabWidget.h"

namespace desktop {

// Rounded to the nearest step, not truncated, so a float that lies just below a step still lands
// on that step.
int sliderPosition(float value) { return static_cast<int>(std::lround(value * kSliderStepsPerUnit)); }

// The inverse of sliderPosition, exact for every whole step.
float trackBarValue(int position) { return static_cast<float>(position) / kSliderStepsPerUnit; }

int pixels(double length) { return static_cast<int>(std::lround(length)); }

// A size of zero or less keeps the font's own size.
QFont withPointSize(QFont font, double pointSize) {
    if (pointSize > 0) font.setPointSizeF(pointSize);
    return font;
}

TrackBarWidget::TrackBarWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

// The frame is drawn over the style's painting and only while the slider has focus. It is inset by
// one pixel so that the two-pixel pen stays inside the widget.
void TrackBarWidget::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}

// An ignored wheel event goes on to the parent. A scroll area under the pointer therefore scrolls,
// and the value does not change while the wheel passes over an unfocused slider.
void TrackBarWidget::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

// The frame comes and goes with the focus, whatever the style repaints.
void TrackBarWidget::focusInEvent(QFocusEvent* event) {
    QSlider::focusInEvent(event);
    update();
}

void TrackBarWidget::focusOutEvent(QFocusEvent* event) {
    QSlider::focusOutEvent(event);
    update();
}

// Same rule as the track bar: without focus the wheel scrolls the parent, not the selection.
void ComboBoxWidget::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

namespace {

// Below the lowest control of a scroll box: the page's edge is close below.
constexpr int kContentMargin = 2;
// Room kept above or below a row brought into view: the row before it, or
// the page's title.
constexpr int kViewMargin = 56;

}  // namespace

// content_ is made without a parent and is given to the area by setWidget. Because the widget is
// not resizable, only fitContent sizes the content. The filter on the parent lets a resize of the
// parent clip the area again.
ScrollBox::ScrollBox(QWidget* parent) : QGroupBox(parent), area_(new QScrollArea(this)), content_(new QWidget) {
    area_->setFrameShape(QFrame::NoFrame);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setWidgetResizable(false);
    area_->setWidget(content_);
    // Nothing scrolls sideways, not even by keys the controls leave alone:
    // what lies beyond the right edge stays cut off.
    QScrollBar* sideways = area_->horizontalScrollBar();
    // Any range the area sets on this scroll bar is put back to 0..0 at once.
    connect(sideways, &QScrollBar::rangeChanged, sideways, [sideways] { sideways->setRange(0, 0); });
    // The box's own look shows through (setWidget fills the content).
    area_->setAutoFillBackground(false);
    area_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    if (parent) parent->installEventFilter(this);
}

// The area covers only the part of the box that lies inside its parent. For example, a box 400
// high at y=300 in a parent 500 high gets an area 200 high, so its scroll bar stays in sight. With
// no overlap the area gets an empty rectangle.
void ScrollBox::layOutArea() {
    QRect inSight = rect();
    if (QWidget* parent = parentWidget()) inSight &= parent->rect().translated(-pos());
    area_->setGeometry(inSight.isValid() ? inSight : QRect());
}

void ScrollBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layOutArea();
    fitContent();
}

// A move changes how much of the box the parent shows, so the area is clipped again.
void ScrollBox::moveEvent(QMoveEvent* event) {
    QGroupBox::moveEvent(event);
    layOutArea();
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) layOutArea();
    return QGroupBox::eventFilter(watched, event);
}

// Only direct, visible children of the content count. The content becomes as wide as the rightmost
// one, at least 1, and as tall as the lowest one plus kContentMargin.
void ScrollBox::fitContent() {
    int right = 0;
    int bottom = 0;
    for (QWidget* child : content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isHidden()) continue;
        right = std::max(right, child->geometry().right() + 1);
        bottom = std::max(bottom, child->geometry().bottom() + 1);
    }
    content_->resize(std::max(right, 1), bottom + kContentMargin);
}

// Climbs from the widget to its ancestor that sits directly in the content, its row, and shows
// that row with kViewMargin of room. A widget outside this box's content does nothing.
void ScrollBox::bringIntoView(QWidget* widget) {
    QWidget* row = widget;
    while (row && row->parentWidget() != content_) row = row->parentWidget();
    if (row) area_->ensureWidgetVisible(row, 0, kViewMargin);
}

// Checks the widget itself first and then each ancestor; returns null when none of them is a
// ScrollBox.
ScrollBox* ScrollBox::around(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* box = dynamic_cast<ScrollBox*>(w)) return box;
    return nullptr;
}

// A ScrollBox's children belong in its content so that they scroll; any other widget takes them
// itself.
QWidget* childParent(QWidget* widget) {
    if (auto* box = dynamic_cast<ScrollBox*>(widget)) return box->content();
    return widget;
}

namespace {

// Under a TabWidget, the page is added as a tab with an empty text, and setCaption then gives the
// caption so that the tab can widen for it. Under any other parent, the page is a plain child.
QWidget* createTabPage(ui::TabPage& page, QWidget* parent) {
    auto* widget = new QWidget;
    if (auto* tabs = dynamic_cast<TabWidget*>(parent))
        tabs->setCaption(tabs->addTab(widget, QString()), QString::fromStdString(page.text()));
    else
        widget->setParent(parent);
    return widget;
}

// The path is the picture folder followed by the picture's name. An empty name or a missing file
// leaves the label empty, and scaled contents stretch the picture to the label's size.
QWidget* createImage(const ui::Image& image, QWidget* parent, const QString& pictureFolder) {
    auto* label = new QLabel(parent);
    label->setScaledContents(true);
    const QString picture = pictureFolder + QString::fromStdString(image.picture());
    if (!image.picture().empty() && QFile::exists(picture)) label->setPixmap(QPixmap(picture));
    return label;
}

// Each case casts the control to the model class of its kind. A kind that no case handles gets a
// plain QWidget.
QWidget* create(ui::Control& control, QWidget* parent, const QString& pictureFolder) {
    switch (control.kind()) {
        case ui::Kind::Panel: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
            return frame;
        }
        case ui::Kind::GroupBox:
            if (static_cast<ui::GroupBox&>(control).scrollsVertically()) return new ScrollBox(parent);
            return new QGroupBox(parent);
        case ui::Kind::Button: {
            auto* button = new QPushButton(parent);
            button->setFont(withPointSize(button->font(), static_cast<ui::Button&>(control).fontSize()));
            return button;
        }
        case ui::Kind::Label: {
            const auto& model = static_cast<ui::Label&>(control);
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(model.wordWrap());
            label->setFont(withPointSize(label->font(), model.fontSize()));
            return label;
        }
        case ui::Kind::Edit: {
            const auto& model = static_cast<ui::Edit&>(control);
            auto* edit = new QLineEdit(parent);
            // A maximum of zero or less leaves Qt's own limit.
            if (model.maxLength() > 0) edit->setMaxLength(model.maxLength());
            if (model.hidesText()) edit->setEchoMode(QLineEdit::Password);
            edit->setFont(withPointSize(edit->font(), model.fontSize()));
            return edit;
        }
        case ui::Kind::Memo: {
            const auto& model = static_cast<ui::Memo&>(control);
            auto* memo = new QPlainTextEdit(parent);
            memo->setLineWrapMode(model.wordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            memo->setFont(withPointSize(memo->font(), model.fontSize()));
            return memo;
        }
        case ui::Kind::Image:
            return createImage(static_cast<ui::Image&>(control), parent, pictureFolder);
        case ui::Kind::CheckBox:
            return new QCheckBox(parent);
        case ui::Kind::RadioButton: {
            auto* radio = new QRadioButton(parent);
            // The model unchecks the other buttons of a group; buttons that
            // share a panel need not share a group.
            radio->setAutoExclusive(false);
            return radio;
        }
        case ui::Kind::ComboBox: {
            auto* combo = new ComboBoxWidget(parent);
            for (const std::string& item : static_cast<ui::ComboBox&>(control).items())
                combo->addItem(QString::fromStdString(item));
            return combo;
        }
        case ui::Kind::TrackBar: {
            auto* slider = new TrackBarWidget(parent);
            // The range and steps are counted in slider positions: an arrow key moves one model
            // unit and a page step moves ten.
            slider->setRange(sliderPosition(ui::TrackBar::kMin), sliderPosition(ui::TrackBar::kMax));
            slider->setSingleStep(kSliderStepsPerUnit);
            slider->setPageStep(10 * kSliderStepsPerUnit);
            return slider;
        }
        case ui::Kind::Grid:
            return new GridView(static_cast<ui::Grid&>(control), parent);
        case ui::Kind::TabControl: {
            const auto& model = static_cast<ui::TabControl&>(control);
            return new TabWidget(QSize(pixels(model.tabWidth()), pixels(model.tabHeight())), parent);
        }
        case ui::Kind::TabPage:
            return createTabPage(static_cast<ui::TabPage&>(control), parent);
        case ui::Kind::Meter: {
            auto* bar = new QProgressBar(parent);
            // The bar shows 0 to 100 without any text.
            bar->setRange(0, 100);
            bar->setTextVisible(false);
            return bar;
        }
    }
    return new QWidget(parent);
}

}  // namespace

// The object name is the control's name, so the widget can be looked up by it with findChild.
QWidget* createWidget(ui::Control& control, QWidget* parent, const QString& pictureFolder) {
    QWidget* widget = create(control, parent, pictureFolder);
    widget->setObjectName(QString::fromStdString(control.name()));
    return widget;
}

}  // namespace desktop
