#include "desktop/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTimer>

#include "desktop/GridView.h"
#include "desktop/Mirror.h"
#include "desktop/TabWidget.h"
#include "desktop/Widgets.h"
#include "ui/UserActions.h"

namespace desktop {
namespace {

// Focus moves the user makes by hand. Qt's own moves (into a page that is
// switched to, back into a window that becomes active) are not. Qt moves the
// focus off a hidden widget as if by Tab, but only while following the
// model, when nothing is passed on anyway.
bool byHand(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

}  // namespace

Window::Window(ui::Form& form, const QString& pictureFolder) : form_(form) {
    setWindowTitle(QString::fromStdString(form_.caption()));
    resize(pixels(form_.clientWidth()), pixels(form_.clientHeight()));
    build(pictureFolder);
    form_.setObserver(this);
}

Window::~Window() {
    form_.setObserver(nullptr);
    // The widgets go while this window still exists: a focused edit that is
    // destroyed reports its focus out, and that must not reach a half-gone window.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

void Window::build(const QString& pictureFolder) {
    // Parents come before their children in the model's order.
    for (ui::Control* control : form_.controls()) {
        QWidget* parent = control->parent() ? widgets_.at(control->parent()) : this;
        QWidget* widget = createWidget(*control, parent, pictureFolder);
        widgets_[control] = widget;
        controls_[widget] = control;
    }
    fromModel([this] {
        for (ui::Control* control : form_.controls()) mirrorAll(*control, *widgets_.at(control));
    });
    for (ui::Control* control : form_.controls()) connectUser(*control, *widgets_.at(control));
}

template <class F>
void Window::fromModel(F&& update) {
    const bool was = syncing_;
    syncing_ = true;
    update();
    syncing_ = was;
}

template <class F>
void Window::byUser(F&& action) {
    if (!syncing_) action();
}

template <class F>
void Window::byUser(ui::Control& control, ui::Property property, F&& action) {
    if (syncing_) return;
    action();
    fromModel([&] { mirror(control, *widgets_.at(&control), property); });
}

// --- from the model to the widgets ------------------------------------------

void Window::controlChanged(ui::Control& control, ui::Property property) {
    const auto it = widgets_.find(&control);
    if (it == widgets_.end()) return;
    if (control.kind() == ui::Kind::Grid && (property == ui::Property::Cells || property == ui::Property::RowCount ||
                                             property == ui::Property::ShownRows)) {
        scheduleGridRefresh(control);
        return;
    }
    fromModel([&] { mirror(control, *it->second, property); });
}

void Window::scheduleGridRefresh(ui::Control& grid) {
    auto* view = static_cast<GridView*>(widgets_.at(&grid));
    if (!view->markDirty()) return;
    QTimer::singleShot(0, view, [this, view] { fromModel([view] { view->refresh(); }); });
}

void Window::formChanged(ui::FormProperty property) {
    switch (property) {
        case ui::FormProperty::Caption:
            setWindowTitle(QString::fromStdString(form_.caption()));
            return;
        case ui::FormProperty::ClientSize:
            fromModel([this] { resize(pixels(form_.clientWidth()), pixels(form_.clientHeight())); });
            return;
        case ui::FormProperty::Closed:
            if (!closingByUser_) close();
            QCoreApplication::quit();
            return;
        case ui::FormProperty::Focus:
            if (ui::Edit* edit = form_.focusedEdit())
                fromModel([&] { widgets_.at(edit)->setFocus(Qt::OtherFocusReason); });
            return;
    }
}

// --- from the user to the model ---------------------------------------------

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    byUser([&] { ui::user::resize(form_, event->size().width(), event->size().height()); });
}

void Window::closeEvent(QCloseEvent* event) {
    if (!form_.closed()) {
        closingByUser_ = true;
        ui::user::closeWindow(form_);
        closingByUser_ = false;
    }
    if (form_.closed())
        event->accept();
    else
        event->ignore();
}

void Window::connectUser(ui::Control& control, QWidget& widget) {
    using ui::Property;
    switch (control.kind()) {
        case ui::Kind::Button:
            connect(static_cast<QPushButton*>(&widget), &QPushButton::clicked, this,
                    [this, &control] { byUser([&] { ui::user::click(control); }); });
            return;
        case ui::Kind::CheckBox:
        case ui::Kind::RadioButton:
            // A click on a checked radio button unchecks it in Qt, not in the
            // model: the widget shows the model's state again afterwards.
            connect(static_cast<QAbstractButton*>(&widget), &QAbstractButton::clicked, this,
                    [this, &control] { byUser(control, Property::Checked, [&] { ui::user::click(control); }); });
            return;
        case ui::Kind::ComboBox: {
            auto& combo = static_cast<ui::ComboBox&>(control);
            connect(static_cast<QComboBox*>(&widget), &QComboBox::activated, this, [this, &combo](int index) {
                byUser(combo, Property::ItemIndex, [&] { ui::user::pick(combo, index); });
            });
            return;
        }
        case ui::Kind::TrackBar: {
            // Every move while dragging, and every step by key or wheel.
            auto& bar = static_cast<ui::TrackBar&>(control);
            connect(static_cast<QSlider*>(&widget), &QSlider::valueChanged, this, [this, &bar](int position) {
                byUser(bar, Property::Value, [&] { ui::user::slide(bar, trackBarValue(position)); });
            });
            return;
        }
        case ui::Kind::Edit: connectEdit(static_cast<ui::Edit&>(control), widget); return;
        case ui::Kind::Grid: connectGrid(static_cast<ui::Grid&>(control), widget); return;
        case ui::Kind::TabControl: connectTabs(static_cast<ui::TabControl&>(control), widget); return;
        default: return;
    }
}

bool Window::isEditWidget(const QWidget* widget) const {
    const auto it = controls_.find(widget);
    return it != controls_.end() && it->second->kind() == ui::Kind::Edit;
}

void Window::connectEdit(ui::Edit& edit, QWidget& widget) {
    auto& line = static_cast<EditWidget&>(widget);
    // Through user::type, so that the text is cut to the edit's length.
    connect(&line, &QLineEdit::textEdited, this, [this, &edit](const QString& text) {
        byUser(edit, ui::Property::Text, [&] { ui::user::type(edit, text.toStdString()); });
    });
    line.onFocusIn = [this, &edit](Qt::FocusReason reason) {
        if (syncing_ || !byHand(reason) || edit.focused()) return;
        ui::user::focus(edit);
    };
    line.onFocusOut = [this, &edit](Qt::FocusReason reason) {
        // A message box or another program taking the window's focus does
        // not move the focus off the edit.
        if (syncing_ || !edit.focused() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return;
        // Into another edit by hand: its focus-in moves the model's focus,
        // which raises this edit's exit event.
        if (byHand(reason) && isEditWidget(QApplication::focusWidget())) return;
        ui::user::leave(edit);
    };
}

void Window::connectGrid(ui::Grid& grid, QWidget& widget) {
    auto& view = static_cast<GridView&>(widget);
    connect(view.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, &grid, &view](const QModelIndex& current) {
                if (syncing_ || !current.isValid()) return;
                const int col = current.column();
                const int row = view.gridRow(current);
                ui::user::selectCell(grid, col, row);
                // A handler that refuses the cell keeps the one selected
                // before; shown once Qt has finished with the click.
                if (grid.selectedCol() != col || grid.selectedRow() != row)
                    QTimer::singleShot(0, &view, [this, &view] { fromModel([&view] { view.showSelection(); }); });
            });
    connect(&view, &QAbstractItemView::doubleClicked, this,
            [this, &grid] { byUser([&] { ui::user::doubleClick(grid); }); });
    connect(view.horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, &grid, &view](int col) {
                byUser([&] { ui::user::headerClick(grid, col); });
                // The header flips its own mark on a click; the grid's is the one shown.
                view.showSortIndicator();
            });
}

void Window::connectTabs(ui::TabControl& tabControl, QWidget& widget) {
    auto& tabs = static_cast<TabWidget&>(widget);
    auto clickPage = [this, &tabControl](int index) {
        const auto pages = tabControl.pages();
        if (index < 0 || index >= static_cast<int>(pages.size())) return;
        byUser(tabControl, ui::Property::TabIndex, [&] { ui::user::click(*pages[index]); });
    };
    tabs.onTabClick = clickPage;
    // Keys switch pages without a click on a tab; they count as one.
    connect(&tabs, &QTabWidget::currentChanged, this, [&tabControl, clickPage](int index) {
        if (index != tabControl.tabIndex()) clickPage(index);
    });
}

}  // namespace desktop
