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
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <cmath>

#include "desktop/GridView.h"
#include "desktop/TabWidget.h"

namespace desktop {

int sliderPosition(float value) { return static_cast<int>(std::lround(value * kSliderStepsPerUnit)); }

float trackBarValue(int position) { return static_cast<float>(position) / kSliderStepsPerUnit; }

int pixels(double length) { return static_cast<int>(std::lround(length)); }

QFont withPointSize(QFont font, double pointSize) {
    if (pointSize > 0) font.setPointSizeF(pointSize);
    return font;
}

void EditWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (onFocusIn) onFocusIn(event->reason());
}

void EditWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (onFocusOut) onFocusOut(event->reason());
}

namespace {

QWidget* createTabPage(ui::TabPage& page, QWidget* parent) {
    auto* widget = new QWidget;
    if (auto* tabs = dynamic_cast<TabWidget*>(parent))
        tabs->setCaption(tabs->addTab(widget, QString()), QString::fromStdString(page.text()));
    else
        widget->setParent(parent);
    return widget;
}

QWidget* createImage(const ui::Image& image, QWidget* parent, const QString& pictureFolder) {
    auto* label = new QLabel(parent);
    label->setScaledContents(true);
    const QString picture = pictureFolder + QString::fromStdString(image.picture());
    if (!image.picture().empty() && QFile::exists(picture)) label->setPixmap(QPixmap(picture));
    return label;
}

QWidget* create(ui::Control& control, QWidget* parent, const QString& pictureFolder) {
    switch (control.kind()) {
        case ui::Kind::Panel: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
            return frame;
        }
        case ui::Kind::GroupBox:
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
            auto* edit = new EditWidget(parent);
            if (model.maxLength() > 0) edit->setMaxLength(model.maxLength());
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
            auto* combo = new QComboBox(parent);
            for (const std::string& item : static_cast<ui::ComboBox&>(control).items())
                combo->addItem(QString::fromStdString(item));
            return combo;
        }
        case ui::Kind::TrackBar: {
            auto* slider = new QSlider(Qt::Horizontal, parent);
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
            bar->setRange(0, 100);
            bar->setTextVisible(false);
            return bar;
        }
    }
    return new QWidget(parent);
}

}  // namespace

QWidget* createWidget(ui::Control& control, QWidget* parent, const QString& pictureFolder) {
    QWidget* widget = create(control, parent, pictureFolder);
    widget->setObjectName(QString::fromStdString(control.name()));
    return widget;
}

}  // namespace desktop
