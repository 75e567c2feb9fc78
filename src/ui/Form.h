#pragma once
// The one form: its named controls, its own properties (caption, client
// size), the keyboard focus, and the dispatcher through which every action of
// the user reaches the program.

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/Control.h"
#include "ui/Platform.h"

namespace ui {

enum class FormProperty { Caption, ClientSize, Closed, Focus };

// The window that mirrors the model listens through this.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(Control& control, Property property) = 0;
    virtual void formChanged(FormProperty property) = 0;
};

class Form {
public:
    Form(Platform& platform, double clientWidth, double clientHeight);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Platform& platform() const { return platform_; }

    // --- building the design ---------------------------------------------
    template <class T>
    T& add(std::string name, Control* parent) {
        auto owned = std::make_unique<T>(*this, name, parent);
        T& control = *owned;
        adopt(std::move(owned));
        return control;
    }
    // Ends the design: from now on changes raise events.
    void finishLoading() { loaded_ = true; }
    bool loaded() const { return loaded_; }

    // --- finding controls ------------------------------------------------
    Control* find(std::string_view name) const;
    // The control of that name and kind; throws std::out_of_range otherwise.
    template <class T>
    T& get(std::string_view name) const {
        Control* c = find(name);
        if (!c) throw std::out_of_range("no control named " + std::string(name));
        if (c->kind() != T::kKind)
            throw std::out_of_range(std::string(name) + " is a " + kindName(c->kind()) + ", not a " +
                                    kindName(T::kKind));
        return static_cast<T&>(*c);
    }
    // Every control in the order of creation (a parent before its children).
    const std::vector<Control*>& controls() const { return order_; }
    // The controls placed directly on the form.
    std::vector<Control*> topLevel() const;

    // --- the form's own properties ---------------------------------------
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    double clientWidth() const { return clientWidth_; }
    double clientHeight() const { return clientHeight_; }
    // A change of the client size raises the resize event.
    void setClientSize(double width, double height);
    bool closed() const { return closed_; }
    void close();
    // The interface's language by its code ("de", "en"), empty until one is
    // chosen: the order in which the list sorts names, and the language of
    // the desktop's own dialogs, which the platform is told of on every
    // change.
    const std::string& language() const { return language_; }
    void setLanguage(std::string code);

    std::function<void()> onCreate;
    std::function<void()> onResize;
    // Runs form creation.
    void create();

    // --- keyboard focus --------------------------------------------------
    Control* focusedControl() const { return focused_; }
    // The focused control when it is an edit.
    Edit* focusedEdit() const;
    // Gives the control the focus; the edit that had it raises its exit
    // event. Giving it again to the control that has it raises nothing, but
    // tells the window again, so that its focus follows for certain.
    void setFocus(Control& control);
    // Takes the focus off the control that has it; an edit raises its exit
    // event.
    void clearFocus();
    // Called when a control is hidden or disabled: a focused control that
    // is no longer showing or enabled loses the focus.
    void dropFocusIfHidden();

    // Whether the user can reach the control with the keyboard now: it
    // takes the focus, is showing and enabled, and lies on the current page
    // of every tab control around it.
    bool canFocusNow(const Control& control) const;
    // Every control in tab order: the screens in the order they were made,
    // each followed by its controls, every container by its children in
    // their tab order (Control::setTabOrder).
    std::vector<Control*> tabOrder() const;
    // The control Tab (forward) or Shift+Tab moves the focus to from the
    // control from (none: from the start or the end): the next one in tab
    // order that canFocusNow, round the end to the start. Null when there is
    // none.
    Control* nextInTabOrder(const Control* from, bool forward) const;

    // --- user actions ----------------------------------------------------
    // Runs one action of the user. An error escaping it is shown through the
    // platform's error report; the program goes on in the state it left.
    void dispatch(const std::function<void()>& action);
    // Whether an action is running (a modal dialog of it may be open).
    bool acting() const { return acting_ > 0; }
    // The text the error report shows for an error; by default its own.
    std::function<std::string(const std::exception&)> describeError;

    // --- the mirroring window --------------------------------------------
    void setObserver(FormObserver* observer) { observer_ = observer; }
    void notify(Control& control, Property property) {
        if (observer_) observer_->controlChanged(control, property);
    }
    void notify(FormProperty property) {
        if (observer_) observer_->formChanged(property);
    }

    // The radio buttons of one group.
    const std::vector<RadioButton*>& radioGroup(const std::string& group);

private:
    void adopt(std::unique_ptr<Control> control);

    Platform& platform_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    std::unordered_map<std::string_view, Control*> byName_;
    std::unordered_map<std::string, std::vector<RadioButton*>> radioGroups_;
    bool loaded_ = false;
    int acting_ = 0;
    std::string caption_;
    double clientWidth_;
    double clientHeight_;
    bool closed_ = false;
    std::string language_;
    Control* focused_ = nullptr;
    FormObserver* observer_ = nullptr;
};

}  // namespace ui
