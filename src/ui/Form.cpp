#include "ui/Form.h"

#include <exception>

namespace ui {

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

Form::Form(Platform& platform, double clientWidth, double clientHeight)
    : platform_(platform), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

void Form::adopt(std::unique_ptr<Control> control) {
    Control* c = control.get();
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

void Form::setFocus(Edit& edit) {
    if (focused_ == &edit) return;
    Edit* previous = focused_;
    focused_ = &edit;
    notify(FormProperty::Focus);
    if (previous) previous->exited();
}

void Form::clearFocus() {
    Edit* previous = focused_;
    if (!previous) return;
    focused_ = nullptr;
    notify(FormProperty::Focus);
    previous->exited();
}

void Form::dropFocusIfHidden() {
    if (focused_ && !focused_->showing()) clearFocus();
}

void Form::dispatch(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        platform_.reportError(describeError ? describeError(e) : std::string(e.what()));
    }
}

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
