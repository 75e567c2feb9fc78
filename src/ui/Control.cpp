/*
 * Holds the state of a form's controls and reports changes to the owning Form through notify. Most
 * setters return early when the value is unchanged. Controls form a tree through parent_:
 * construction appends a control to its parent's children and tab order, and visibility, enabled
 * state and containment are judged by walking up that tree. Change handlers run through raise only
 * once the form is loaded, so values set while the form is built fire nothing. Hiding or disabling
 * a control asks the form to drop the focus, and the grid keeps cells as rows of strings with an
 * optional list of shown rows.
 */
#include "ui/Control.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ui/Form.h"

namespace ui {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Panel: return "panel";
        case Kind::GroupBox: return "group box";
        case Kind::Button: return "button";
        case Kind::Label: return "label";
        case Kind::Edit: return "edit";
        case Kind::Memo: return "memo";
        case Kind::Image: return "image";
        case Kind::CheckBox: return "check box";
        case Kind::RadioButton: return "radio button";
        case Kind::ComboBox: return "combo box";
        case Kind::TrackBar: return "track bar";
        case Kind::Grid: return "grid";
        case Kind::TabControl: return "tab control";
        case Kind::TabPage: return "tab page";
        case Kind::Meter: return "meter";
    }
    // Reached only for a value outside the named cases.
    return "control";
}

// --- Control ---------------------------------------------------------------

Control::Control(Form& form, Kind kind, std::string name, Control* parent)
    : form_(form), kind_(kind), name_(std::move(name)), parent_(parent) {
    // Tab order starts as creation order among siblings.
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->tabOrder_.push_back(this);
    }
}

void Control::setTabOrder(int position) {
    if (!parent_) return;
    std::vector<Control*>& order = parent_->tabOrder_;
    // this is always present, having been added in the constructor. The position is clamped after
    // removal: in [A, B, C], moving A to 5 clamps to 2 and gives [B, C, A]. A control without a
    // parent is left as it is.
    order.erase(std::find(order.begin(), order.end(), this));
    position = std::clamp(position, 0, static_cast<int>(order.size()));
    order.insert(order.begin() + position, this);
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    notify(Property::Visible);
    // Only hiding can take the focus away; showing never moves it.
    if (!visible) form_.dropFocusIfHidden();
}

bool Control::showing() const {
    // A visible control inside a hidden panel is not showing.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

bool Control::isWithin(const Control& container) const {
    // A control counts as within itself.
    for (const Control* c = this; c; c = c->parent_)
        if (c == &container) return true;
    return false;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    notify(Property::Enabled);
    if (!enabled) form_.dropFocusIfHidden();
}

bool Control::enabledWithin() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

// Kinds that can hold the focus at all; panels, group boxes, labels, images, tab pages and meters
// cannot.
bool Control::takesFocus() const {
    switch (kind_) {
        case Kind::Edit:
        case Kind::Memo:
        case Kind::Button:
        case Kind::CheckBox:
        case Kind::RadioButton:
        case Kind::ComboBox:
        case Kind::TrackBar:
        case Kind::Grid:
        case Kind::TabControl: return true;
        default: return false;
    }
}

bool Control::focused() const { return form_.focusedControl() == this; }

void Control::setFocus() { form_.setFocus(*this); }

// These go through setBounds so that clamping and the change test apply to them as well.
void Control::setX(double x) { setBounds(x, y_, width_, height_); }
void Control::setY(double y) { setBounds(x_, y, width_, height_); }
void Control::setWidth(double width) { setBounds(x_, y_, width, height_); }

void Control::setBounds(double x, double y, double width, double height) {
    // Sizes are clamped before the comparison, so setWidth(-5) on a control of width 0 notifies
    // nothing.
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (x == x_ && y == y_ && width == width_ && height == height_) return;
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    notify(Property::Bounds);
}

void Control::setAccessible(std::string name, std::string description) {
    if (name == accessibleName_ && description == accessibleDescription_) return;
    accessibleName_ = std::move(name);
    accessibleDescription_ = std::move(description);
    notify(Property::Accessible);
}

void Control::notify(Property property) { form_.notify(*this, property); }

void Control::raise(const std::function<void()>& handler) {
    // An empty handler, or any handler while the form is not loaded, is skipped.
    if (handler && form_.loaded()) handler();
}

// --- texts -----------------------------------------------------------------

void TextControl::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    notify(Property::Text);
    textChanged();
}

void ColoredTextControl::setFontColor(Color color) {
    if (color == fontColor_) return;
    fontColor_ = color;
    notify(Property::FontColor);
}

void Label::setVertAlign(VertAlign align) {
    if (align == vertAlign_) return;
    vertAlign_ = align;
    notify(Property::Alignment);
}

void Label::setHorzAlign(HorzAlign align) {
    if (align == horzAlign_) return;
    horzAlign_ = align;
    notify(Property::Alignment);
}

void Edit::setPlaceholder(std::string text) {
    if (text == placeholder_) return;
    placeholder_ = std::move(text);
    notify(Property::Placeholder);
}

void ComboBox::setItems(std::vector<std::string> items) {
    if (items == items_) return;
    items_ = std::move(items);
    notify(Property::Items);
}

void Meter::setValue(double value) {
    // Clamped before the change test: setValue(150) on a meter at 100 notifies nothing.
    value = std::clamp(value, 0.0, 100.0);
    if (value == value_) return;
    value_ = value;
    notify(Property::Value);
}

void Meter::setFill(std::optional<Color> fill) {
    if (fill == fill_) return;
    fill_ = fill;
    notify(Property::Fill);
}

void Memo::clear() {
    if (lines_.empty()) return;
    lines_.clear();
    notify(Property::Lines);
}

void Memo::addLine(std::string line) {
    // Notifies on every line, with no change test.
    lines_.push_back(std::move(line));
    notify(Property::Lines);
}

void Memo::setReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    notify(Property::ReadOnly);
}

// --- values with change events ---------------------------------------------

void CheckBox::setIsChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    notify(Property::Checked);
    raise(onChange);
}

void RadioButton::setIsChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    notify(Property::Checked);
    // Each other button in the group is unchecked through its own setIsChecked, which stops there
    // because it was unchecked. No onChange is raised on this path.
    if (!checked || group_.empty()) return;
    for (RadioButton* other : form().radioGroup(group_))
        if (other != this) other->setIsChecked(false);
}

void ComboBox::setItemIndex(int index) {
    // Any negative index becomes -1, the value for no item.
    if (index < 0) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    notify(Property::ItemIndex);
    raise(onChange);
}

void TrackBar::setValue(float value) {
    // NaN returns at once because clamp and the equality test cannot order it. Other values are
    // held to kMin..kMax.
    if (std::isnan(value)) return;
    value = std::clamp(value, kMin, kMax);
    if (value == value_) return;
    value_ = value;
    notify(Property::Value);
    raise(onChange);
}

// --- grid ------------------------------------------------------------------

namespace {
// Returned by reference for cells outside the grid, so it needs static lifetime.
const std::string kNoText;
}

// Resizes every row and the widths, with new columns 64 wide, but notifies nothing.
void Grid::setColumnCount(int count) {
    columnCount_ = count;
    for (auto& row : rows_) row.resize(count);
    colWidths_.resize(count, 64.0);
}

void Grid::setRowCount(int count) {
    count = std::max(0, count);
    if (count == rowCount()) return;
    const auto oldCount = rows_.size();
    rows_.resize(count);
    // Only added rows get columnCount_ empty cells; shrinking drops rows from the end.
    for (auto i = oldCount; i < rows_.size(); ++i) rows_[i].assign(columnCount_, std::string());
    notify(Property::RowCount);
}

const std::string& Grid::cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= columnCount_ || row >= rowCount()) return kNoText;
    return rows_[row][col];
}

void Grid::setCell(int col, int row, std::string text) {
    // Throws for an out-of-range cell, where cell() returns empty text instead.
    if (col < 0 || row < 0 || col >= columnCount_ || row >= rowCount())
        throw std::out_of_range("cell (" + std::to_string(col) + ", " + std::to_string(row) +
                                ") lies outside the grid " + name());
    std::string& target = rows_[row][col];
    if (target == text) return;
    target = std::move(text);
    notify(Property::Cells);
}

void Grid::reorderRows(int first, const std::vector<int>& order) {
    if (first < 0 || first + static_cast<int>(order.size()) > rowCount())
        throw std::out_of_range("rows to reorder lie outside the grid " + name());
    std::vector<std::vector<std::string>> moved;
    moved.reserve(order.size());
    // All source rows are moved out before any is written, so a permutation within the range does
    // not overwrite its sources. With first 1 and order {3, 1, 2}, old row 3 goes to 1, old 1 to 2
    // and old 2 to 3. at() throws for an index outside the grid.
    for (int old : order) moved.push_back(std::move(rows_.at(old)));
    for (std::size_t k = 0; k < moved.size(); ++k) rows_[first + k] = std::move(moved[k]);
    notify(Property::Cells);
}

double Grid::colWidth(int col) const {
    if (col < 0 || col >= columnCount_) return 0;
    return colWidths_[col];
}

void Grid::setColWidth(int col, double width) {
    if (col < 0 || col >= columnCount_) throw std::out_of_range("no column " + std::to_string(col) + " in " + name());
    width = std::max(0.0, width);
    if (colWidths_[col] == width) return;
    colWidths_[col] = width;
    notify(Property::ColWidths);
}

void Grid::selectCell(int col, int row) {
    bool allow = true;
    // The handler can veto by clearing allow. It runs before the unchanged test, so it is asked
    // even when that cell is already selected.
    if (onSelectCell && form().loaded()) onSelectCell(col, row, allow);
    if (!allow) return;
    if (col == selectedCol_ && row == selectedRow_) return;
    selectedCol_ = col;
    selectedRow_ = row;
    notify(Property::Selection);
}

void Grid::clearSelection() {
    if (selectedCol_ < 0 && selectedRow_ < 0) return;
    selectedCol_ = -1;
    selectedRow_ = -1;
    notify(Property::Selection);
}

int Grid::rowsPerPage() const {
    if (rowHeight_ <= 0) return 1;
    // Counts the rows that fit below the fixed rows, at least 1: height 200, two fixed rows and
    // rowHeight 20 give (200 - 40) / 20 = 8.
    return std::max(1, static_cast<int>((height() - fixedRows_ * rowHeight_) / rowHeight_));
}

std::vector<int> Grid::shownRows() const {
    std::vector<int> rows;
    if (shown_) {
        // Rows that are gone since are not shown.
        for (int row : *shown_)
            if (row >= fixedRows_ && row < rowCount()) rows.push_back(row);
    } else {
        // Without a list, every row below the fixed rows is shown.
        for (int row = fixedRows_; row < rowCount(); ++row) rows.push_back(row);
    }
    return rows;
}

bool Grid::showsRow(int row) const {
    if (row < fixedRows_ || row >= rowCount()) return false;
    // Fixed rows and rows past the end never count as shown.
    return !shown_ || std::find(shown_->begin(), shown_->end(), row) != shown_->end();
}

void Grid::setShownRows(std::vector<int> rows) {
    if (shown_ && *shown_ == rows) return;
    shown_ = std::move(rows);
    notify(Property::ShownRows);
}

void Grid::showAllRows() {
    if (!shown_) return;
    shown_.reset();
    notify(Property::ShownRows);
}

void Grid::setSortIndicator(int col, bool ascending) {
    // With a negative column (no indicator), a change of direction alone notifies nothing.
    if (col == sortColumn_ && (col < 0 || ascending == sortAscending_)) return;
    sortColumn_ = col;
    sortAscending_ = ascending;
    notify(Property::SortIndicator);
}

CellLayout Grid::cellLayout(int col, int row) {
    CellLayout layout;
    // Without a handler, or before the form is loaded, the default CellLayout is returned.
    if (onGetCellLayout && form().loaded()) onGetCellLayout(col, row, layout);
    return layout;
}

// --- tabs ------------------------------------------------------------------

void TabControl::setTabIndex(int index) {
    if (index == tabIndex_) return;
    tabIndex_ = index;
    notify(Property::TabIndex);
    // A control on the page that went out of sight hands the focus to the
    // tabs, from where Tab leads into the page now shown.
    Control* focused = form().focusedControl();
    // Moves the focus only for a control inside the tabs that can no longer take it now.
    if (focused && focused != this && focused->isWithin(*this) && !form().canFocusNow(*focused)) setFocus();
}

std::vector<TabPage*> TabControl::pages() const {
    std::vector<TabPage*> result;
    for (Control* child : children())
        if (child->kind() == Kind::TabPage) result.push_back(static_cast<TabPage*>(child));
    return result;
}

}  // namespace ui
