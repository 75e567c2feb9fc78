#include "desktop/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <optional>

#include "desktop/GridView.h"
#include "desktop/Mirror.h"
#include "desktop/TabWidget.h"
#include "desktop/Widgets.h"
#include "ui/FormDesign.h"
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

// The keys the form answers to, without Shift, Ctrl or Alt.
std::optional<ui::user::Key> modelKey(int key, Qt::KeyboardModifiers modifiers) {
    using ui::user::Key;
    if (modifiers & ~Qt::KeypadModifier) return std::nullopt;
    switch (key) {
        case Qt::Key_Return: return Key::Return;
        case Qt::Key_Enter: return Key::Enter;
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Down: return Key::Down;
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Right: return Key::Right;
        case Qt::Key_PageUp: return Key::PageUp;
        case Qt::Key_PageDown: return Key::PageDown;
        case Qt::Key_Home: return Key::Home;
        case Qt::Key_End: return Key::End;
        default: return std::nullopt;
    }
}

}  // namespace

Window::Window(ui::Form& form, const QString& pictureFolder) : form_(form) {
    setWindowTitle(QString::fromStdString(form_.caption()));
    // Small enough for a school laptop's screen; the menu columns' buttons
    // still lie apart.
    setMinimumSize(pixels(ui::kMinimumClientWidth), pixels(ui::kMinimumClientHeight));
    resize(pixels(form_.clientWidth()), pixels(form_.clientHeight()));
    build(pictureFolder);
    form_.setObserver(this);
}

Window::~Window() {
    form_.setObserver(nullptr);
    // Focus moves while the widgets go are nobody's doing.
    syncing_ = true;
    // The widgets go while this window still exists: a focused edit that is
    // destroyed reports its focus out, and that must not reach a half-gone window.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

void Window::build(const QString& pictureFolder) {
    // Parents come before their children in the model's order.
    for (ui::Control* control : form_.controls()) {
        QWidget* parent = control->parent() ? childParent(widgets_.at(control->parent())) : this;
        QWidget* widget = createWidget(*control, parent, pictureFolder);
        widgets_[control] = widget;
        controls_[widget] = control;
    }
    fromModel([this] {
        for (ui::Control* control : form_.controls()) mirrorAll(*control, *widgets_.at(control));
        for (const auto& [control, widget] : widgets_)
            if (auto* box = dynamic_cast<ScrollBox*>(widget)) box->fitContent();
    });
    for (ui::Control* control : form_.controls()) {
        connectUser(*control, *widgets_.at(control));
        if (control->takesFocus()) watchFocus(*control, *widgets_.at(control));
    }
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
    fromModel([&] {
        mirror(control, *it->second, property);
        // A control of a scroll box that moved, grew or came or went: the
        // box's content is as tall as its controls need.
        if (property == ui::Property::Bounds || property == ui::Property::Visible) {
            ScrollBox* box = ScrollBox::around(it->second->parentWidget());
            if (box && it->second->parentWidget() == box->content()) box->fitContent();
        }
    });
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
        case ui::FormProperty::Focus: fromModel([this] { showFocus(); }); return;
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

void Window::connectEdit(ui::Edit& edit, QWidget& widget) {
    // Through user::type, so that the text is cut to the edit's length.
    connect(static_cast<QLineEdit*>(&widget), &QLineEdit::textEdited, this, [this, &edit](const QString& text) {
        byUser(edit, ui::Property::Text, [&] { ui::user::type(edit, text.toStdString()); });
    });
}

// --- keyboard focus and keys --------------------------------------------------

void Window::watchFocus(ui::Control& control, QWidget& widget) {
    QWidget* target = &widget;
    if (control.kind() == ui::Kind::TabControl) target = static_cast<QTabWidget&>(widget).tabBar();
    focusables_[target] = &control;
    target->installEventFilter(this);
}

QWidget* Window::focusWidgetOf(ui::Control& control) const {
    QWidget* widget = widgets_.at(&control);
    if (control.kind() == ui::Kind::TabControl) return static_cast<QTabWidget*>(widget)->tabBar();
    return widget;
}

ui::Control* Window::controlWithFocus() const {
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        const auto it = focusables_.find(w);
        if (it != focusables_.end()) return it->second;
    }
    return nullptr;
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    const auto it = focusables_.find(watched);
    if (it == focusables_.end()) return QWidget::eventFilter(watched, event);
    ui::Control& control = *it->second;
    switch (event->type()) {
        case QEvent::FocusIn: focusIn(control, static_cast<QFocusEvent*>(event)->reason()); break;
        case QEvent::FocusOut: focusOut(control, static_cast<QFocusEvent*>(event)->reason()); break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (keyPressed(control, key->key(), key->modifiers())) return true;
            break;
        }
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void Window::focusIn(ui::Control& control, Qt::FocusReason reason) {
    if (syncing_ || !byHand(reason) || control.focused()) return;
    ui::user::focus(control);
}

void Window::focusOut(ui::Control& control, Qt::FocusReason reason) {
    // A message box or another program taking the window's focus does not
    // move the focus off the control.
    if (syncing_ || !control.focused() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Into another control by hand: its focus-in moves the form's focus,
    // which raises an edit's exit event.
    if (byHand(reason) && controlWithFocus()) return;
    if (control.kind() == ui::Kind::Edit)
        ui::user::leave(static_cast<ui::Edit&>(control));
    else
        form_.dispatch([this] { form_.clearFocus(); });
}

// Keys that Qt would take otherwise, or not at all: Return and Enter on a
// button click it, and every key the form answers to on a grid (Return and
// Enter open the chosen row).
bool Window::keyPressed(ui::Control& control, int key, Qt::KeyboardModifiers modifiers) {
    using ui::user::Key;
    const std::optional<Key> pressed = modelKey(key, modifiers);
    if (!pressed || syncing_) return false;
    const bool confirm = *pressed == Key::Return || *pressed == Key::Enter;
    if (control.kind() == ui::Kind::Grid || (control.kind() == ui::Kind::Button && confirm)) {
        ui::user::key(control, *pressed);
        return true;
    }
    return false;
}

bool Window::focusNextPrevChild(bool next) {
    // Qt moving the focus off a widget that the form hid is Qt's own affair.
    if (syncing_) return QWidget::focusNextPrevChild(next);
    if (ui::Control* from = controlWithFocus())
        ui::user::key(*from, next ? ui::user::Key::Tab : ui::user::Key::Backtab);
    else
        ui::user::tab(form_, next);
    return true;
}

void Window::showFocus() {
    ui::Control* focused = form_.focusedControl();
    if (!focused) {
        // Qt moved its focus on from a widget the form hid: the form has
        // no focus, and neither has the window.
        if (controlWithFocus()) QApplication::focusWidget()->clearFocus();
        return;
    }
    QWidget* target = focusWidgetOf(*focused);
    if (focusWidget() == target) return;  // the user's own click
    target->setFocus(Qt::OtherFocusReason);
    if (ScrollBox* box = ScrollBox::around(target)) box->bringIntoView(target);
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
    connect(view.horizontalHeader(), &QHeaderView::sectionResized, this,
            [this, &grid](int col, int, int width) { byUser([&] { ui::user::resizeColumn(grid, col, width); }); });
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
