/*
 * Copies one property at a time from a ui::Control onto its Qt widget. mirror picks the handler by
 * property and by the control's kind, and casts the widget to the Qt class that kind is built as.
 * mirrorAll sends a fixed list of properties in order, to bring a widget level with its control.
 * Grid properties are passed on to GridView, whose refresh takes in rows, columns and cells
 * together. Every change is made with the widget's signals blocked.
 */
#include "desktop/Mirror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "desktop/GridView.h"
#include "desktop/TabWidget.h"
#include "desktop/Widgets.h"

namespace desktop {
namespace {

using ui::Kind;
using ui::Property;

QString qs(const std::string& text) { return QString::fromStdString(text); }

template <class W>
W& as(QWidget& widget) {
    // The cast is unchecked; the caller's kind check must match the widget's real class.
    return static_cast<W&>(widget);
}

// A tab page's widget sits in its tab widget's page stack.
TabWidget* tabsOf(const ui::Control& page, QWidget& widget, int& index) {
    // Anything but a tab page returns at once. A page sits in the tab widget's page stack rather
    // than directly under it, so the ancestors are walked to the nearest TabWidget. The result is
    // null if that widget does not hold the page.
    if (page.kind() != Kind::TabPage) return nullptr;
    for (QWidget* w = widget.parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = dynamic_cast<TabWidget*>(w)) {
            index = tabs->indexOf(&widget);
            return index >= 0 ? tabs : nullptr;
        }
    }
    return nullptr;
}

void showVisible(ui::Control& control, QWidget& widget) {
    int index = -1;
    // A tab page is hidden by hiding its tab. Blocking the tab widget keeps a change of current
    // tab, caused by hiding it, from being reported.
    if (TabWidget* tabs = tabsOf(control, widget, index)) {
        const QSignalBlocker block(tabs);
        tabs->setTabVisible(index, control.visible());
    } else {
        widget.setVisible(control.visible());
    }
}

void showBounds(ui::Control& control, QWidget& widget) {
    // The tab widget lays out its own pages.
    if (control.kind() == Kind::TabPage) return;
    // The control's coordinates are converted to pixels here.
    widget.setGeometry(pixels(control.x()), pixels(control.y()), pixels(control.width()), pixels(control.height()));
}

void showText(ui::Control& control, QWidget& widget) {
    // mirror calls this only after confirming the control is a TextControl.
    const QString text = qs(static_cast<ui::TextControl&>(control).text());
    switch (control.kind()) {
        case Kind::GroupBox: as<QGroupBox>(widget).setTitle(text); return;
        case Kind::Button: as<QPushButton>(widget).setText(text); return;
        case Kind::Label: as<QLabel>(widget).setText(text); return;
        case Kind::CheckBox: as<QCheckBox>(widget).setText(text); return;
        case Kind::RadioButton: as<QRadioButton>(widget).setText(text); return;
        case Kind::Edit: {
            // Setting the same text would put the cursor at the end while
            // the user types.
            auto& edit = as<QLineEdit>(widget);
            if (edit.text() != text) edit.setText(text);
            return;
        }
        case Kind::TabPage: {
            int index = -1;
            // A tab page's text is the caption of its tab.
            if (TabWidget* tabs = tabsOf(control, widget, index)) tabs->setCaption(index, text);
            return;
        }
        // Other kinds that carry text show none.
        default: return;
    }
}

void showFontColor(ui::Control& control, QWidget& widget) {
    // Only buttons, labels and edits have a text colour role. Every other kind returns before the
    // cast to ColoredTextControl.
    QPalette::ColorRole role;
    switch (control.kind()) {
        case Kind::Button: role = QPalette::ButtonText; break;
        case Kind::Label: role = QPalette::WindowText; break;
        case Kind::Edit: role = QPalette::Text; break;
        default: return;
    }
    QPalette palette = widget.palette();
    // Only this role changes; the rest of the widget's palette is kept.
    palette.setColor(role, QColor::fromRgba(static_cast<ui::ColoredTextControl&>(control).fontColor()));
    widget.setPalette(palette);
}

Qt::Alignment alignmentOf(const ui::Label& label) {
    Qt::Alignment alignment;
    switch (label.horzAlign()) {
        case ui::HorzAlign::Leading: alignment = Qt::AlignLeading; break;
        case ui::HorzAlign::Center: alignment = Qt::AlignHCenter; break;
        case ui::HorzAlign::Trailing: alignment = Qt::AlignTrailing; break;
    }
    switch (label.vertAlign()) {
        case ui::VertAlign::Top: return alignment | Qt::AlignTop;
        case ui::VertAlign::Center: return alignment | Qt::AlignVCenter;
        case ui::VertAlign::Bottom: return alignment | Qt::AlignBottom;
    }
    // Reached only for a vertical alignment outside the enum.
    return alignment;
}

void showChecked(ui::Control& control, QWidget& widget) {
    // Kinds other than check and radio boxes are left alone.
    if (control.kind() == Kind::CheckBox)
        as<QCheckBox>(widget).setChecked(static_cast<ui::CheckBox&>(control).isChecked());
    else if (control.kind() == Kind::RadioButton)
        as<QRadioButton>(widget).setChecked(static_cast<ui::RadioButton&>(control).isChecked());
}

void showItems(ui::ComboBox& combo, QComboBox& widget) {
    QStringList items;
    for (const std::string& item : combo.items()) items << qs(item);
    // Clearing drops the current entry, so mirror sets the index again right after.
    widget.clear();
    widget.addItems(items);
}

// A meter's bar in its fill colour; without one, no bar at all.
void showMeter(ui::Meter& meter, QProgressBar& widget) {
    // Rounds half up, so 42.5 shows as 43. Without a fill colour the bar stays at 0.
    widget.setValue(meter.fill() ? static_cast<int>(meter.value() + 0.5) : 0);
    // The chunk colour is written as #AARRGGBB, or is transparent without a fill.
    const QString colour = meter.fill() ? QColor::fromRgba(*meter.fill()).name(QColor::HexArgb) : "transparent";
    widget.setStyleSheet("QProgressBar { border: 1px solid palette(mid); background: palette(base); }"
                         "QProgressBar::chunk { background: " + colour + "; }");
}

void showItemIndex(ui::ComboBox& combo, QComboBox& widget) {
    // For example, with 5 entries an index of 7 shows -1, meaning no entry.
    const int index = combo.itemIndex();
    // An index beyond the last entry is kept by the model but shows no entry.
    widget.setCurrentIndex(index < widget.count() ? index : -1);
}

// Whether the widget shows the memo's lines but its last one.
bool showsAllButTheLast(const std::vector<std::string>& lines, const QTextDocument& document) {
    // This needs at least two lines and exactly one block fewer than lines. With 3 memo lines and
    // 2 matching blocks, only the third line is appended.
    if (lines.size() < 2 || document.blockCount() != static_cast<int>(lines.size()) - 1) return false;
    QTextBlock block = document.begin();
    // Every block must equal its line, or the whole text is replaced.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i, block = block.next())
        if (block.text() != qs(lines[i])) return false;
    return true;
}

void showLines(ui::Memo& memo, QPlainTextEdit& widget) {
    // The program fills a memo line by line: a line added at the end is
    // laid out on its own, not the whole text again with every line. The
    // widget ends as setPlainText leaves it: no undo steps, not modified.
    QTextDocument& document = *widget.document();
    const std::vector<std::string>& lines = memo.lines();
    if (showsAllButTheLast(lines, document)) {
        const bool undo = document.isUndoRedoEnabled();
        // Undo is off while inserting so that no undo step is recorded; the earlier setting is
        // restored afterwards.
        document.setUndoRedoEnabled(false);
        QTextCursor end(&document);
        end.movePosition(QTextCursor::End);
        // The leading newline starts the new block after the current last one.
        end.insertText('\n' + qs(lines.back()));
        document.setUndoRedoEnabled(undo);
        // Marked unmodified, as setPlainText would leave it.
        document.setModified(false);
        return;
    }
    QStringList text;
    for (const std::string& line : lines) text << qs(line);
    // Any other change, such as a removed or edited line, replaces the whole text.
    widget.setPlainText(text.join('\n'));
}

}  // namespace

void mirror(ui::Control& control, QWidget& widget, ui::Property property) {
    // Blocked signals keep a change made from the model from coming back as if the user had made
    // it.
    const QSignalBlocker block(&widget);
    const Kind kind = control.kind();
    switch (property) {
        case Property::Visible: showVisible(control, widget); return;
        case Property::Bounds: showBounds(control, widget); return;
        case Property::Text:
            // Controls that are not TextControls ignore Text.
            if (dynamic_cast<ui::TextControl*>(&control)) showText(control, widget);
            return;
        case Property::FontColor: showFontColor(control, widget); return;
        case Property::Alignment:
            if (kind == Kind::Label) as<QLabel>(widget).setAlignment(alignmentOf(static_cast<ui::Label&>(control)));
            return;
        case Property::Checked: showChecked(control, widget); return;
        case Property::ItemIndex:
            if (kind == Kind::ComboBox) showItemIndex(static_cast<ui::ComboBox&>(control), as<QComboBox>(widget));
            return;
        case Property::Value:
            // A track bar's value is converted to a slider position before being set.
            if (kind == Kind::TrackBar)
                as<QSlider>(widget).setValue(sliderPosition(static_cast<ui::TrackBar&>(control).value()));
            // Value and Fill both redraw the meter's value and colour together.
            if (kind == Kind::Meter) showMeter(static_cast<ui::Meter&>(control), as<QProgressBar>(widget));
            return;
        case Property::Fill:
            if (kind == Kind::Meter) showMeter(static_cast<ui::Meter&>(control), as<QProgressBar>(widget));
            return;
        case Property::Items:
            // Items come first, then the index, because refilling the combo loses its current
            // entry.
            if (kind == Kind::ComboBox) {
                showItems(static_cast<ui::ComboBox&>(control), as<QComboBox>(widget));
                showItemIndex(static_cast<ui::ComboBox&>(control), as<QComboBox>(widget));
            }
            return;
        case Property::Placeholder:
            if (kind == Kind::Edit) as<QLineEdit>(widget).setPlaceholderText(qs(static_cast<ui::Edit&>(control).placeholder()));
            return;
        case Property::ShownRows:
            // ShownRows, Cells and RowCount all lead to the same refresh. It also clears the
            // view's dirty mark, shows the sort indicator, and shows the selection again after a
            // reset.
            if (kind == Kind::Grid) as<GridView>(widget).refresh();
            return;
        case Property::SortIndicator:
            if (kind == Kind::Grid) as<GridView>(widget).showSortIndicator();
            return;
        // Applied to every kind of control.
        case Property::Accessible:
            widget.setAccessibleName(qs(control.accessibleName()));
            widget.setAccessibleDescription(qs(control.accessibleDescription()));
            return;
        case Property::Enabled: widget.setEnabled(control.enabled()); return;
        case Property::Selection:
            if (kind == Kind::Grid) as<GridView>(widget).showSelection();
            return;
        case Property::Lines:
            if (kind == Kind::Memo) showLines(static_cast<ui::Memo&>(control), as<QPlainTextEdit>(widget));
            return;
        case Property::ReadOnly:
            if (kind == Kind::Memo) as<QPlainTextEdit>(widget).setReadOnly(static_cast<ui::Memo&>(control).readOnly());
            return;
        case Property::Cells:
        case Property::RowCount:
            if (kind == Kind::Grid) as<GridView>(widget).refresh();
            return;
        case Property::ColWidths:
            if (kind == Kind::Grid) as<GridView>(widget).showColumnWidths();
            return;
        case Property::TabIndex:
            // The current tab is set with the tab widget's signals blocked, like every change
            // here.
            if (kind == Kind::TabControl) as<QTabWidget>(widget).setCurrentIndex(static_cast<ui::TabControl&>(control).tabIndex());
            return;
    }
}

// Items, ShownRows, RowCount, SortIndicator and Selection are not in this list. For a grid, the
// Cells refresh takes in the shown rows and the sort indicator.
void mirrorAll(ui::Control& control, QWidget& widget) {
    // Bounds before visibility: a widget shown before it has a size is
    // first given the size it would like, at the cost of measuring it.
    for (Property property : {Property::Bounds, Property::Visible, Property::Text, Property::FontColor,
                              Property::Alignment, Property::Checked, Property::ItemIndex, Property::Value,
                              Property::Fill, Property::Placeholder, Property::Lines, Property::ReadOnly,
                              Property::Cells, Property::ColWidths, Property::TabIndex, Property::Accessible,
                              Property::Enabled})
        mirror(control, widget, property);
}

}  // namespace desktop
