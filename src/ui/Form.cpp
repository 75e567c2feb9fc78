/*
 * Holds the form's model and the platform helpers it uses. Form owns every control, finds it by
 * name and keeps the creation order, from which tab order and radio groups are gathered. Focus
 * moves, property changes and closing are reported to the observer. dispatch wraps each user
 * action, reports any std::exception through the platform and counts nesting for acting(). The
 * radio-group cache is filled on demand and emptied whenever a control is adopted.
 */
#include "ui/Form.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

namespace ui {

// A value outside the listed buttons falls back to kCancel.
int resultOf(DialogButton button) {
    switch (button) {
        case DialogButton::Yes: return modal::kYes;
        case DialogButton::No: return modal::kNo;
        case DialogButton::OK: return modal::kOK;
        case DialogButton::Cancel: return modal::kCancel;
        case DialogButton::Abort: return modal::kAbort;
        case DialogButton::Retry: return modal::kRetry;
        case DialogButton::Ignore: return modal::kIgnore;
        case DialogButton::All: return modal::kAll;
        case DialogButton::NoToAll: return modal::kNoToAll;
        case DialogButton::YesToAll: return modal::kYesToAll;
        case DialogButton::Help: return modal::kHelp;
        case DialogButton::Close: return modal::kClose;
    }
    return modal::kCancel;
}

std::tm Platform::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string Platform::userName() {
    // The account the program runs under; the environment only where the
    // system has no entry for it.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return found->pw_name;
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    return {};
}

Form::Form(Platform& platform, double clientWidth, double clientHeight)
    : platform_(platform), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

void Form::adopt(std::unique_ptr<Control> control) {
    Control* c = control.get();
    // A duplicate name throws before the control joins order_ or owned_. The argument's unique_ptr
    // then destroys it.
    if (!byName_.emplace(c->name(), c).second) throw std::logic_error("two controls named " + c->name());
    order_.push_back(c);
    owned_.push_back(std::move(control));
    radioGroups_.clear();  // groups are gathered again with the new control
}

Control* Form::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<Control*> Form::topLevel() const {
    std::vector<Control*> result;
    for (Control* c : order_)
        if (!c->parent()) result.push_back(c);
    return result;
}

void Form::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    notify(FormProperty::Caption);
}

void Form::setLanguage(std::string code) {
    if (code == language_) return;
    language_ = std::move(code);
    platform_.useLanguage(language_);
}

void Form::setClientSize(double width, double height) {
    if (width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = width;
    clientHeight_ = height;
    notify(FormProperty::ClientSize);
    // Resizing during the design, before finishLoading, raises no resize event.
    if (onResize && loaded_) onResize();
}

void Form::close() {
    if (closed_) return;
    closed_ = true;
    notify(FormProperty::Closed);
}

void Form::create() {
    finishLoading();
    if (onCreate) onCreate();
}

Edit* Form::focusedEdit() const {
    return focused_ && focused_->kind() == Kind::Edit ? static_cast<Edit*>(focused_) : nullptr;
}

void Form::setFocus(Control& control) {
    if (focused_ == &control) {
        notify(FormProperty::Focus);
        return;
    }
    // The previous edit is taken before focused_ moves. Its exit event therefore runs after the
    // observer has already seen the new focus.
    Edit* previous = focusedEdit();
    focused_ = &control;
    notify(FormProperty::Focus);
    if (previous) previous->exited();
}

void Form::clearFocus() {
    if (!focused_) return;
    Edit* previous = focusedEdit();
    focused_ = nullptr;
    notify(FormProperty::Focus);
    if (previous) previous->exited();
}

void Form::dropFocusIfHidden() {
    if (focused_ && (!focused_->showing() || !focused_->enabledWithin())) clearFocus();
}

bool Form::canFocusNow(const Control& control) const {
    if (!control.takesFocus() || !control.showing() || !control.enabledWithin()) return false;
    // Walks outward through the ancestors. Every tab page on the way must be the current page of
    // its tab control, and an out-of-range tabIndex counts as hiding it.
    for (const Control* c = &control; c->parent(); c = c->parent()) {
        if (c->kind() != Kind::TabPage) continue;
        const auto* tabs = dynamic_cast<const TabControl*>(c->parent());
        if (!tabs) continue;
        const auto pages = tabs->pages();
        const int index = tabs->tabIndex();
        if (index < 0 || index >= static_cast<int>(pages.size()) || pages[index] != c) return false;
    }
    return true;
}

namespace {

void appendInTabOrder(const Control& container, std::vector<Control*>& order) {
    for (Control* c : container.childrenInTabOrder()) {
        order.push_back(c);
        appendInTabOrder(*c, order);
    }
}

}  // namespace

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    order.reserve(order_.size());
    for (Control* screen : topLevel()) {
        order.push_back(screen);
        appendInTabOrder(*screen, order);
    }
    return order;
}

Control* Form::nextInTabOrder(const Control* from, bool forward) const {
    const std::vector<Control*> order = tabOrder();
    const int count = static_cast<int>(order.size());
    if (count == 0) return nullptr;
    // Without a usable from, starting one step outside the list makes the first step land on index
    // 0 forward or count - 1 backward.
    int start = forward ? -1 : count;
    if (from) {
        const auto it = std::find(order.begin(), order.end(), from);
        if (it != order.end()) start = static_cast<int>(it - order.begin());
    }
    const int step = forward ? 1 : -1;
    for (int i = 1; i <= count; ++i) {
        // The added count keeps the index non-negative. Going backward from index 0 with count 4
        // gives (-1 % 4 + 4) % 4 = 3.
        Control* c = order[((start + step * i) % count + count) % count];
        if (c != from && canFocusNow(*c)) return c;
    }
    // When no other control qualifies, focus stays on from if it can still take it.
    return from && canFocusNow(*from) ? const_cast<Control*>(from) : nullptr;
}

void Form::dispatch(const std::function<void()>& action) {
    // The guard decrements acting_ even when the action throws, so nested dispatches keep an exact
    // depth. Exceptions not derived from std::exception pass through unreported.
    struct Acting {
        int& depth;
        explicit Acting(int& d) : depth(d) { ++depth; }
        ~Acting() { --depth; }
    } acting(acting_);
    try {
        action();
    } catch (const std::exception& e) {
        platform_.reportError(describeError ? describeError(e) : std::string(e.what()));
    }
}

// Members come in creation order.
const std::vector<RadioButton*>& Form::radioGroup(const std::string& group) {
    auto it = radioGroups_.find(group);
    if (it != radioGroups_.end()) return it->second;
    std::vector<RadioButton*> members;
    for (Control* c : order_)
        if (c->kind() == Kind::RadioButton && static_cast<RadioButton*>(c)->groupName() == group)
            members.push_back(static_cast<RadioButton*>(c));
    return radioGroups_.emplace(group, std::move(members)).first->second;
}

}  // namespace ui
