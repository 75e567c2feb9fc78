#pragma once
// The program's one window: a widget for every control of the form model,
// kept in step with it, and the user's actions passed back to the model
// through ui::user, so that the same events fire as in the model alone.

#include <QString>
#include <QWidget>
#include <unordered_map>

#include "ui/Form.h"

namespace desktop {

class Window : public QWidget, public ui::FormObserver {
public:
    // Builds the widgets of every control of form and starts following it;
    // pictureFolder is where pictures shown by images are looked for.
    Window(ui::Form& form, const QString& pictureFolder);
    ~Window() override;

    void controlChanged(ui::Control& control, ui::Property property) override;
    void formChanged(ui::FormProperty property) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab: the form decides where the focus goes.
    bool focusNextPrevChild(bool next) override;
    // The keyboard focus of every control that takes it, and the keys the
    // form answers to where Qt would do otherwise.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(const QString& pictureFolder);
    void connectUser(ui::Control& control, QWidget& widget);
    void connectEdit(ui::Edit& edit, QWidget& widget);
    void connectGrid(ui::Grid& grid, QWidget& widget);
    void watchFocus(ui::Control& control, QWidget& widget);
    void focusIn(ui::Control& control, Qt::FocusReason reason);
    void focusOut(ui::Control& control, Qt::FocusReason reason);
    bool keyPressed(ui::Control& control, int key, Qt::KeyboardModifiers modifiers);
    void showFocus();
    // The widget that takes the keyboard focus for control.
    QWidget* focusWidgetOf(ui::Control& control) const;
    // The control whose widget has Qt's keyboard focus, or holds it.
    ui::Control* controlWithFocus() const;
    void connectTabs(ui::TabControl& tabs, QWidget& widget);

    // Runs an update that comes from the model. Whatever Qt does meanwhile
    // (moving the focus off a hidden widget, a view losing its current cell)
    // is not the user's doing and is not passed on.
    template <class F>
    void fromModel(F&& update);
    // Runs an action of the user, unless the widget only follows the model.
    template <class F>
    void byUser(F&& action);
    // The same, then shows property of control again: the model may have
    // kept another value than the one the widget took by itself.
    template <class F>
    void byUser(ui::Control& control, ui::Property property, F&& action);
    void scheduleGridRefresh(ui::Control& grid);

    ui::Form& form_;
    std::unordered_map<const ui::Control*, QWidget*> widgets_;
    std::unordered_map<const QWidget*, ui::Control*> controls_;
    // The widgets that take the focus for a control (a tab control's tab bar).
    std::unordered_map<const QObject*, ui::Control*> focusables_;
    bool syncing_ = false;
    bool closingByUser_ = false;
};

}  // namespace desktop
