#pragma once
// The controls of the form model: one object per named control, of one kind.
// Setting a check box's IsChecked, a combo box's ItemIndex or a track bar's
// Value to a different value raises the control's change event before the
// setter returns; setting the value it already has raises nothing. No event
// is raised while the form is still being built from its design.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;

enum class Kind {
    Panel,
    GroupBox,
    Button,
    Label,
    Edit,
    Memo,
    Image,
    CheckBox,
    RadioButton,
    ComboBox,
    TrackBar,
    Grid,
    TabControl,
    TabPage,
    Meter,
};

// The name a kind is known by in messages ("label", "track bar", ...).
const char* kindName(Kind kind);

using Color = std::uint32_t;  // 0xAARRGGBB
inline constexpr Color kBlack = 0xFF000000;
inline constexpr Color kRed = 0xFFFF0000;

enum class VertAlign { Top, Center, Bottom };
enum class HorzAlign { Leading, Center, Trailing };

// What changed on a control; the window mirroring the model listens to it.
enum class Property {
    Visible,
    Bounds,
    Text,
    FontColor,
    Alignment,
    Checked,
    ItemIndex,
    Value,
    Lines,
    ReadOnly,
    Cells,
    RowCount,
    ColWidths,
    TabIndex,
    Items,
    Placeholder,
    Fill,
    ShownRows,
    SortIndicator,
    Accessible,
    Enabled,
    Selection,
};

class Control {
public:
    Control(Form& form, Kind kind, std::string name, Control* parent);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }
    // The children in their tab order: the order Tab moves the keyboard
    // focus through them. At first the order they were made in.
    const std::vector<Control*>& childrenInTabOrder() const { return tabOrder_; }
    // Puts the control at that position of its parent's tab order (0 the
    // first); the ones from there on move one on.
    void setTabOrder(int position);
    Form& form() const { return form_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Visible, and every container around it visible too.
    bool showing() const;
    // Whether this control lies inside container (or is it).
    bool isWithin(const Control& container) const;

    // Whether the user can use the control; a disabled container disables
    // everything in it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool enabledWithin() const;

    // Whether a control of this kind can take the keyboard focus at all
    // (edits, memos, buttons, check boxes, radio buttons, combo boxes,
    // track bars, grids and tab controls).
    bool takesFocus() const;
    bool focused() const;
    // Gives the control the keyboard focus; the edit that had it raises its
    // exit event.
    void setFocus();

    double x() const { return x_; }
    double y() const { return y_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setX(double x);
    void setY(double y);
    // Sizes below zero are taken as zero: a very small window must not give
    // a control a negative size.
    void setWidth(double width);
    void setBounds(double x, double y, double width, double height);

    // What assistive technology (a screen reader) says of the control: its
    // name, and a description read with it (a value, for example).
    const std::string& accessibleName() const { return accessibleName_; }
    const std::string& accessibleDescription() const { return accessibleDescription_; }
    void setAccessible(std::string name, std::string description);

protected:
    void notify(Property property);
    // Raises an event handler unless the form is still loading its design.
    void raise(const std::function<void()>& handler);

private:
    Form& form_;
    Kind kind_;
    std::string name_;
    Control* parent_;
    std::vector<Control*> children_;
    std::vector<Control*> tabOrder_;
    bool visible_ = true;
    bool enabled_ = true;
    double x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    std::string accessibleName_;
    std::string accessibleDescription_;
};

class Panel : public Control {
public:
    static constexpr Kind kKind = Kind::Panel;
    Panel(Form& f, std::string n, Control* p) : Control(f, kKind, std::move(n), p) {}
};

class Image : public Control {
public:
    static constexpr Kind kKind = Kind::Image;
    Image(Form& f, std::string n, Control* p) : Control(f, kKind, std::move(n), p) {}
    // The picture file, relative to the executable's folder.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string file) { picture_ = std::move(file); }

private:
    std::string picture_;
};

// A control that shows a text: its caption, or the text typed into it.
class TextControl : public Control {
public:
    using Control::Control;
    const std::string& text() const { return text_; }
    void setText(std::string text);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }

protected:
    // After the text has changed.
    virtual void textChanged() {}

private:
    std::string text_;
    double fontSize_ = 0;  // 0: the toolkit's normal size
};

// A text control whose font colour the program sets.
class ColoredTextControl : public TextControl {
public:
    using TextControl::TextControl;
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color);

private:
    Color fontColor_ = kBlack;
};

class GroupBox : public TextControl {
public:
    static constexpr Kind kKind = Kind::GroupBox;
    GroupBox(Form& f, std::string n, Control* p) : TextControl(f, kKind, std::move(n), p) {}
    // Whether the box scrolls its content up and down when the content is
    // taller than the box (design only). Its controls keep their places
    // within the content; the box keeps its own place and size.
    bool scrollsVertically() const { return scrollsVertically_; }
    void setScrollsVertically(bool scrolls) { scrollsVertically_ = scrolls; }

private:
    bool scrollsVertically_ = false;
};

class Button : public ColoredTextControl {
public:
    static constexpr Kind kKind = Kind::Button;
    Button(Form& f, std::string n, Control* p) : ColoredTextControl(f, kKind, std::move(n), p) {}
    std::function<void()> onClick;
    void click() { raise(onClick); }
};

class Label : public ColoredTextControl {
public:
    static constexpr Kind kKind = Kind::Label;
    Label(Form& f, std::string n, Control* p) : ColoredTextControl(f, kKind, std::move(n), p) {}
    VertAlign vertAlign() const { return vertAlign_; }
    void setVertAlign(VertAlign align);
    // Raised whenever the program changes the text: a label that holds the
    // editor's state is watched this way.
    std::function<void()> onChange;
    HorzAlign horzAlign() const { return horzAlign_; }
    void setHorzAlign(HorzAlign align);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) { wordWrap_ = wrap; }

protected:
    void textChanged() override { raise(onChange); }

private:
    VertAlign vertAlign_ = VertAlign::Center;
    HorzAlign horzAlign_ = HorzAlign::Leading;
    bool wordWrap_ = false;
};

class Edit : public ColoredTextControl {
public:
    static constexpr Kind kKind = Kind::Edit;
    Edit(Form& f, std::string n, Control* p) : ColoredTextControl(f, kKind, std::move(n), p) {}
    // Longest text the user can type, in UTF-16 code units; 0 for no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    std::function<void()> onExit;
    void exited() { raise(onExit); }
    // Raised whenever the text changes, by the user or by the program.
    std::function<void()> onChange;
    // The grey text shown while the edit is empty.
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text);
    // A password's edit shows dots in place of what is typed; set with the
    // design.
    bool hidesText() const { return hidesText_; }
    void setHidesText(bool hides) { hidesText_ = hides; }

protected:
    void textChanged() override { raise(onChange); }

private:
    int maxLength_ = 0;
    std::string placeholder_;
    bool hidesText_ = false;
};

class Memo : public Control {
public:
    static constexpr Kind kKind = Kind::Memo;
    Memo(Form& f, std::string n, Control* p) : Control(f, kKind, std::move(n), p) {}
    const std::vector<std::string>& lines() const { return lines_; }
    void clear();
    void addLine(std::string line);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) { wordWrap_ = wrap; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }

private:
    std::vector<std::string> lines_;
    bool readOnly_ = false;
    bool wordWrap_ = false;
    double fontSize_ = 0;
};

class CheckBox : public TextControl {
public:
    static constexpr Kind kKind = Kind::CheckBox;
    CheckBox(Form& f, std::string n, Control* p) : TextControl(f, kKind, std::move(n), p) {}
    bool isChecked() const { return checked_; }
    void setIsChecked(bool checked);
    std::function<void()> onChange;

private:
    bool checked_ = false;
};

class RadioButton : public TextControl {
public:
    static constexpr Kind kKind = Kind::RadioButton;
    RadioButton(Form& f, std::string n, Control* p) : TextControl(f, kKind, std::move(n), p) {}
    bool isChecked() const { return checked_; }
    // Checking a button unchecks the other buttons of its group.
    void setIsChecked(bool checked);
    const std::string& groupName() const { return group_; }
    void setGroupName(std::string group) { group_ = std::move(group); }

private:
    bool checked_ = false;
    std::string group_;
};

class ComboBox : public Control {
public:
    static constexpr Kind kKind = Kind::ComboBox;
    ComboBox(Form& f, std::string n, Control* p) : Control(f, kKind, std::move(n), p) {}
    const std::vector<std::string>& items() const { return items_; }
    // Keeps the item index, also where it is now beyond the last entry.
    void setItems(std::vector<std::string> items);
    int itemIndex() const { return itemIndex_; }
    // A negative index becomes -1 (no entry); an index beyond the last entry
    // is kept although no entry shows it.
    void setItemIndex(int index);
    std::function<void()> onChange;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class TrackBar : public Control {
public:
    static constexpr Kind kKind = Kind::TrackBar;
    static constexpr float kMin = 0.0f;
    static constexpr float kMax = 100.0f;
    TrackBar(Form& f, std::string n, Control* p) : Control(f, kKind, std::move(n), p) {}
    float value() const { return value_; }
    // Continuous, no steps; kept within 0 to 100.
    void setValue(float value);
    std::function<void()> onChange;

private:
    float value_ = 0.0f;
};

// How one grid cell is drawn; a layout left alone is the grid's normal look.
struct CellLayout {
    bool hasFill = false;
    Color fill = 0;
    bool centred = false;
    bool bold = false;
};

// A read-only horizontal bar from 0 to 100 with a fill colour.
class Meter : public Control {
public:
    static constexpr Kind kKind = Kind::Meter;
    Meter(Form& f, std::string n, Control* p) : Control(f, kKind, std::move(n), p) {}
    double value() const { return value_; }
    // Kept within 0 to 100.
    void setValue(double value);
    // The colour of the bar; none draws no bar at all.
    const std::optional<Color>& fill() const { return fill_; }
    void setFill(std::optional<Color> fill);

private:
    double value_ = 0;
    std::optional<Color> fill_;
};

class Grid : public Control {
public:
    static constexpr Kind kKind = Kind::Grid;
    Grid(Form& f, std::string n, Control* p) : Control(f, kKind, std::move(n), p) {}

    int columnCount() const { return columnCount_; }
    void setColumnCount(int count);  // design only
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Lowering discards the removed rows; rows added later start empty.
    void setRowCount(int count);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int rows) { fixedRows_ = rows; }

    // Empty text for a cell outside the grid.
    const std::string& cell(int col, int row) const;
    // Writing outside the grid is a fault of the caller and throws.
    void setCell(int col, int row, std::string text);
    // Puts the rows from `first` on into a new order: the row at first + k
    // becomes the former row order[k], for every k.
    void reorderRows(int first, const std::vector<int>& order);

    double colWidth(int col) const;
    void setColWidth(int col, double width);
    // The height of one row, the header's included (design only).
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height) { rowHeight_ = height; }
    // The data rows one page of the grid holds: those that fit below the
    // header, at least one.
    int rowsPerPage() const;

    // The cell the user selected last; (-1, -1) before any selection.
    int selectedCol() const { return selectedCol_; }
    int selectedRow() const { return selectedRow_; }
    // A selection by the user: raises the select-cell event, and the cell
    // becomes the selected one when the handler allows it.
    void selectCell(int col, int row);
    // No cell selected any more, so that the next selection of any cell,
    // the one selected before included, is a new one. Raises nothing.
    void clearSelection();
    // The program moves the selection (with its row, when the rows are read
    // anew); raises nothing.
    void setSelection(int col, int row) {
        selectedCol_ = col;
        selectedRow_ = row;
    }
    void doubleClick() { raise(onDblClick); }
    // Asks the get-cell-layout handler how to draw one cell.
    CellLayout cellLayout(int col, int row);

    // The data rows the window shows, in the order it shows them: by
    // default every data row in the grid's order. Which rows and in which
    // order is the window's view only; the grid's rows stay as they are.
    std::vector<int> shownRows() const;
    bool showsRow(int row) const;
    void setShownRows(std::vector<int> rows);
    void showAllRows();

    // The column whose header carries the sort mark, and its direction;
    // -1 for none.
    int sortColumn() const { return sortColumn_; }
    bool sortAscending() const { return sortAscending_; }
    void setSortIndicator(int col, bool ascending);

    // A click on the header of a column.
    void headerClick(int col) { raise([this, col] { if (onHeaderClick) onHeaderClick(col); }); }

    std::function<void(int col, int row, bool& allow)> onSelectCell;
    std::function<void()> onDblClick;
    std::function<void(int col, int row, CellLayout& layout)> onGetCellLayout;
    std::function<void(int col)> onHeaderClick;

private:
    std::optional<std::vector<int>> shown_;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
    int columnCount_ = 0;
    int fixedRows_ = 1;
    std::vector<std::vector<std::string>> rows_;
    std::vector<double> colWidths_;
    double rowHeight_ = 24;
    int selectedCol_ = -1;
    int selectedRow_ = -1;
};

class TabPage : public TextControl {
public:
    static constexpr Kind kKind = Kind::TabPage;
    TabPage(Form& f, std::string n, Control* p) : TextControl(f, kKind, std::move(n), p) {}
    std::function<void()> onClick;
    void click() { raise(onClick); }
};

class TabControl : public Control {
public:
    static constexpr Kind kKind = Kind::TabControl;
    TabControl(Form& f, std::string n, Control* p) : Control(f, kKind, std::move(n), p) {}
    int tabIndex() const { return tabIndex_; }
    // A control of the page that is no longer shown gives the focus to the
    // tab control.
    void setTabIndex(int index);
    std::vector<TabPage*> pages() const;
    double tabWidth() const { return tabWidth_; }
    double tabHeight() const { return tabHeight_; }
    void setTabSize(double width, double height) {
        tabWidth_ = width;
        tabHeight_ = height;
    }

private:
    int tabIndex_ = 0;
    double tabWidth_ = 0, tabHeight_ = 0;
};

}  // namespace ui
