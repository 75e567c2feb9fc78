/*
 * Implements the check that compares one property of a control or of Form1 with the value written
 * in a scenario. expectProperty splits the target into a control name and a parsed property. It
 * then looks in one of two tables: the form table for Form1, or the control table, where one name
 * may have several entries for different kinds. The matching reader returns a Reading variant.
 * compare parses the written value according to that variant's alternative and fails with both the
 * expected and the found text.
 */
#include "Properties.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>

#include "Run.h"

namespace scenario {
namespace {

using K = ui::Kind;

// What a property reads, and how it is compared with the written value.
struct Text {
    // Matched against the written value character for character, with no parsing.
    std::string value;  // exactly
};
// The written value is parsed as a number, and it fails only when it is farther than tolerance
// from value.
struct Number {
    double value;
    double tolerance;
};
struct Flag {
    bool value;
};
// A written "none" matches only an unset colour.
struct Colour {
    std::optional<ui::Color> value;  // none: no colour set
};
using Reading = std::variant<Text, Number, Flag, Colour>;

// Index arguments, e.g. (3, 1) of Cell[3,1].
using Args = std::vector<int>;

// One table row: the kinds that have the property, how many bracketed indexes the target must
// give, and the reader. expectProperty checks both the kind and the index count before calling
// read, so readers index args without bounds checks.
struct Property {
    std::vector<K> kinds;  // empty: every kind
    std::size_t indexes;
    std::function<Reading(ui::Control&, const Args&)> read;
};

// This is an unchecked downcast. It is valid only because each table row lists just the kinds
// whose class its reader casts to.
template <class T>
T& as(ui::Control& c) {
    return static_cast<T&>(c);
}

Reading exact(double value) { return Number{value, 0}; }
// Sizes and positions allow 0.001, so a found 10.0004 passes for a written 10 while 10.002 fails.
Reading position(double value) { return Number{value, 0.001}; }

// Gives the words a scenario writes. "?" appears only for a value outside the three cases.
const char* alignName(ui::VertAlign align) {
    switch (align) {
        case ui::VertAlign::Top: return "top";
        case ui::VertAlign::Center: return "center";
        case ui::VertAlign::Bottom: return "bottom";
    }
    return "?";
}

// Line[i] counts from 1. With 3 lines, Line[1] reads lines[0], and both Line[0] and Line[4] fail,
// naming the count.
Reading memoLine(ui::Control& c, const Args& args) {
    const auto& lines = as<ui::Memo>(c).lines();
    const int i = args[0];
    if (i < 1 || i > static_cast<int>(lines.size()))
        fail("found no line " + std::to_string(i) + " (" + std::to_string(lines.size()) + " lines)");
    return Text{lines[i - 1]};
}

// Gives {2,5,7} as "2,5,7" and an empty list as "", so ShownRows compares as text.
std::string joined(const std::vector<int>& rows) {
    std::string text;
    for (int row : rows) text += (text.empty() ? "" : ",") + std::to_string(row);
    return text;
}

// Item[i] counts from 0, unlike Memo's Line. With 2 items, Item[2] fails.
Reading comboItem(ui::Control& c, const Args& args) {
    const auto& items = as<ui::ComboBox>(c).items();
    const int i = args[0];
    if (i < 0 || i >= static_cast<int>(items.size()))
        fail("found no item " + std::to_string(i) + " (" + std::to_string(items.size()) + " items)");
    return Text{items[i]};
}

// A property by name; some names have a reading for each of several kinds
// (a meter's Fill, a grid cell's Fill[C,R]).
const std::multimap<std::string, Property, std::less<>>& properties() {
    // The kinds whose Text is read through ui::TextControl.
    static const std::vector<K> texts = {K::Label,       K::Button,   K::Edit,   K::CheckBox,
                                         K::RadioButton, K::GroupBox, K::TabPage};
    // Built once, on first use. Entries with equal keys stay in the order listed, which is the
    // order expectProperty tries them in.
    static const std::multimap<std::string, Property, std::less<>> table = {
        {"Visible", {{}, 0, [](ui::Control& c, const Args&) -> Reading { return Flag{c.visible()}; }}},
        {"Showing", {{}, 0, [](ui::Control& c, const Args&) -> Reading { return Flag{c.showing()}; }}},
        {"X", {{}, 0, [](ui::Control& c, const Args&) { return position(c.x()); }}},
        {"Y", {{}, 0, [](ui::Control& c, const Args&) { return position(c.y()); }}},
        {"Width", {{}, 0, [](ui::Control& c, const Args&) { return position(c.width()); }}},
        {"Height", {{}, 0, [](ui::Control& c, const Args&) { return position(c.height()); }}},
        {"Text", {texts, 0, [](ui::Control& c, const Args&) -> Reading { return Text{as<ui::TextControl>(c).text()}; }}},
        {"FontColor",
         {{K::Label, K::Button, K::Edit}, 0,
          [](ui::Control& c, const Args&) -> Reading { return Colour{as<ui::ColoredTextControl>(c).fontColor()}; }}},
        {"IsChecked",
         {{K::CheckBox, K::RadioButton}, 0,
          [](ui::Control& c, const Args&) -> Reading {
              // CheckBox and RadioButton are separate classes, so the kind picks the cast.
              return Flag{c.kind() == K::CheckBox ? as<ui::CheckBox>(c).isChecked()
                                                  : as<ui::RadioButton>(c).isChecked()};
          }}},
        {"ItemIndex", {{K::ComboBox}, 0, [](ui::Control& c, const Args&) { return exact(as<ui::ComboBox>(c).itemIndex()); }}},
        {"Value",
         {{K::TrackBar}, 0,
          [](ui::Control& c, const Args&) -> Reading { return Number{as<ui::TrackBar>(c).value(), 0.0001}; }}},
        {"Value",
         {{K::Meter}, 0, [](ui::Control& c, const Args&) -> Reading { return Number{as<ui::Meter>(c).value(), 0.0001}; }}},
        {"Fill", {{K::Meter}, 0, [](ui::Control& c, const Args&) -> Reading { return Colour{as<ui::Meter>(c).fill()}; }}},
        {"ItemCount", {{K::ComboBox}, 0, [](ui::Control& c, const Args&) { return exact(as<ui::ComboBox>(c).items().size()); }}},
        {"Item", {{K::ComboBox}, 1, comboItem}},
        {"Placeholder",
         {{K::Edit}, 0, [](ui::Control& c, const Args&) -> Reading { return Text{as<ui::Edit>(c).placeholder()}; }}},
        {"ShownRows",
         {{K::Grid}, 0, [](ui::Control& c, const Args&) -> Reading { return Text{joined(as<ui::Grid>(c).shownRows())}; }}},
        {"Bold",
         {{K::Grid}, 2,
          [](ui::Control& c, const Args& a) -> Reading { return Flag{as<ui::Grid>(c).cellLayout(a[0], a[1]).bold}; }}},
        {"VertAlign",
         {{K::Label}, 0, [](ui::Control& c, const Args&) -> Reading { return Text{alignName(as<ui::Label>(c).vertAlign())}; }}},
        {"MaxLength", {{K::Edit}, 0, [](ui::Control& c, const Args&) { return exact(as<ui::Edit>(c).maxLength()); }}},
        {"Focused",
         {{}, 0,
          [](ui::Control& c, const Args&) -> Reading {
              // Fails rather than reading false, so expecting false on a control that can never
              // have focus does not pass.
              if (!c.takesFocus()) fail("a " + std::string(ui::kindName(c.kind())) + " never takes the keyboard focus");
              return Flag{c.focused()};
          }}},
        {"Enabled", {{}, 0, [](ui::Control& c, const Args&) -> Reading { return Flag{c.enabled()}; }}},
        {"ReadOnly", {{K::Memo}, 0, [](ui::Control& c, const Args&) -> Reading { return Flag{as<ui::Memo>(c).readOnly()}; }}},
        {"Lines", {{K::Memo}, 0, [](ui::Control& c, const Args&) { return exact(as<ui::Memo>(c).lines().size()); }}},
        {"Line", {{K::Memo}, 1, memoLine}},
        {"TabIndex", {{K::TabControl}, 0, [](ui::Control& c, const Args&) { return exact(as<ui::TabControl>(c).tabIndex()); }}},
        {"RowCount", {{K::Grid}, 0, [](ui::Control& c, const Args&) { return exact(as<ui::Grid>(c).rowCount()); }}},
        {"ColumnCount", {{K::Grid}, 0, [](ui::Control& c, const Args&) { return exact(as<ui::Grid>(c).columnCount()); }}},
        {"ColWidth",
         {{K::Grid}, 1, [](ui::Control& c, const Args& a) { return position(as<ui::Grid>(c).colWidth(a[0])); }}},
        {"Cell",
         {{K::Grid}, 2, [](ui::Control& c, const Args& a) -> Reading { return Text{as<ui::Grid>(c).cell(a[0], a[1])}; }}},
        {"Fill",
         {{K::Grid}, 2,
          [](ui::Control& c, const Args& a) -> Reading {
              const ui::CellLayout layout = as<ui::Grid>(c).cellLayout(a[0], a[1]);
              // A cell without fill reads as none.
              return Colour{layout.hasFill ? std::optional<ui::Color>(layout.fill) : std::nullopt};
          }}},
        {"Align",
         {{K::Grid}, 2,
          [](ui::Control& c, const Args& a) -> Reading {
              // Only centred or not is told apart: "center" for a centred cell, "normal" for any
              // other.
              return Text{as<ui::Grid>(c).cellLayout(a[0], a[1]).centred ? "center" : "normal"};
          }}},
    };
    return table;
}

// The form's own properties.
const std::map<std::string, std::function<Reading(ui::Form&)>, std::less<>>& formProperties() {
    // Form properties take no kinds or indexes. Visible and Showing both read as the negation of
    // Closed.
    static const std::map<std::string, std::function<Reading(ui::Form&)>, std::less<>> table = {
        {"Caption", [](ui::Form& f) -> Reading { return Text{f.caption()}; }},
        {"ClientWidth", [](ui::Form& f) { return position(f.clientWidth()); }},
        {"ClientHeight", [](ui::Form& f) { return position(f.clientHeight()); }},
        {"Closed", [](ui::Form& f) -> Reading { return Flag{f.closed()}; }},
        {"Visible", [](ui::Form& f) -> Reading { return Flag{!f.closed()}; }},
        {"Showing", [](ui::Form& f) -> Reading { return Flag{!f.closed()}; }},
    };
    return table;
}

// Compares, failing with what was expected and what was found.
void compare(const Reading& found, const std::string& target, const std::string& expected) {
    // Numbers, flags and colours show the expected value as written. Text shows both sides through
    // shown().
    const auto differ = [&](const std::string& foundText) {
        fail("expected " + target + " " + expected + ", found " + foundText);
    };
    if (const auto* text = std::get_if<Text>(&found)) {
        if (text->value != expected)
            fail("expected " + target + " " + shown(expected) + ", found " + shown(text->value));
    } else if (const auto* number = std::get_if<Number>(&found)) {
        // With exact's tolerance of 0, a written 3.0 matches 3 but 3.5 does not.
        if (std::fabs(number->value - parseNumber(expected)) > number->tolerance) differ(numberText(number->value));
    } else if (const auto* flag = std::get_if<Flag>(&found)) {
        if (flag->value != parseBool(expected)) differ(boolText(flag->value));
    } else if (const auto* colour = std::get_if<Colour>(&found)) {
        // "none" matches only an absent colour. Any other word needs a colour present and equal to
        // the parsed one.
        const bool equal = expected == "none" ? !colour->value : colour->value && *colour->value == parseColor(expected);
        if (!equal) differ(colour->value ? colorText(*colour->value) : "none");
    }
}

}  // namespace

void expectProperty(Run& run, const std::string& target, const std::string& expected) {
    // The first dot splits the target, e.g. "Grid1.Cell[3,1]" gives the name Grid1 and the
    // property "Cell[3,1]".
    const auto dot = target.find('.');
    if (dot == std::string::npos) fail("expected NAME.PROPERTY, found " + shown(target));
    const std::string name = target.substr(0, dot);
    const PropertyName prop = parseProperty(target.substr(dot + 1));

    // Form1 is matched by name before any control lookup.
    if (name == "Form1") {
        const auto it = formProperties().find(prop.base);
        if (it == formProperties().end()) fail("Form1 has no property " + prop.base);
        return compare(it->second(run.program().form), "Form1." + prop.base, expected);
    }

    ui::Control& c = run.control(name);
    const auto [first, last] = properties().equal_range(prop.base);
    if (first == last) fail("unknown property " + shown(prop.base));
    const Property* found = nullptr;
    // The first entry whose kinds include the control's kind, or which lists no kinds, wins. The
    // loop stops there.
    for (auto it = first; it != last && !found; ++it) {
        const std::vector<K>& kinds = it->second.kinds;
        if (kinds.empty() || std::find(kinds.begin(), kinds.end(), c.kind()) != kinds.end()) found = &it->second;
    }
    if (!found) fail(name + " is a " + ui::kindName(c.kind()) + " and has no property " + prop.base);
    const Property& property = *found;
    // Cell[3] or Line without an index fails here, before the reader could index args.
    if (prop.args.size() != property.indexes)
        fail("property " + prop.base + " takes " + std::to_string(property.indexes) + " index(es)");
    Reading reading;
    // A StepFailure raised while reading, such as a missing memo line, is reported again with the
    // target and expected value in front.
    try {
        reading = property.read(c, prop.args);
    } catch (const StepFailure& f) {
        fail("expected " + target + " " + shown(expected) + ", " + f.message);
    }
    compare(reading, target, expected);
}

}  // namespace scenario
