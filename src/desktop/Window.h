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

private:
    void build(const QString& pictureFolder);
    void connectUser(ui::Control& control, QWidget& widget);
    void connectEdit(ui::Edit& edit, QWidget& widget);
    void connectGrid(ui::Grid& grid, QWidget& widget);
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
    bool isEditWidget(const QWidget* widget) const;

    ui::Form& form_;
    std::unordered_map<const ui::Control*, QWidget*> widgets_;
    std::unordered_map<const QWidget*, ui::Control*> controls_;
    bool syncing_ = false;
    bool closingByUser_ = false;
};

}  // namespace desktop
