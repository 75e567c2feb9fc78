#include "desktop/GridView.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include "desktop/Widgets.h"

namespace desktop {

GridModel::GridModel(ui::Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) { refresh(); }

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::viewRow(int gridRow) const {
    const auto it = std::find(rows_.begin(), rows_.end(), gridRow);
    return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QString::fromStdString(grid_.cell(index.column(), gridRow(index.row())));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || headerRows() == 0) return {};
    return QString::fromStdString(grid_.cell(section, 0));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool GridModel::refresh() {
    std::vector<int> rows = grid_.shownRows();
    const int columns = grid_.columnCount();
    if (rows != rows_ || columns != columns_) {
        beginResetModel();
        rows_ = std::move(rows);
        columns_ = columns;
        endResetModel();
        return true;
    }
    const int count = static_cast<int>(rows_.size());
    if (count > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(count - 1, columns_ - 1), {Qt::DisplayRole});
    if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    return false;
}

namespace {

// Paints a cell as the grid's get-cell-layout handler says: its fill and
// centred text, or the normal look.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const ui::CellLayout layout = layoutOf(index);
        if (layout.hasFill) cell.backgroundBrush = QColor::fromRgba(layout.fill);
        if (layout.centred) cell.displayAlignment = Qt::AlignCenter;
        if (layout.bold) cell.font.setBold(true);
        const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }

private:
    ui::CellLayout layoutOf(const QModelIndex& index) const {
        try {
            return view_.grid().cellLayout(index.column(), view_.gridRow(index));
        } catch (const std::exception&) {
            // Painting is no action of the user and must not open a message
            // box; a cell whose layout fails keeps the normal look.
            return {};
        }
    }

    GridView& view_;
};

// The header row. The sort mark is drawn small above the caption rather
// than beside it, so that a narrow column (the list's value, 35 wide) keeps
// its whole caption when it carries the mark.
class HeaderView : public QHeaderView {
public:
    explicit HeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        option->sortIndicator = QStyleOptionHeader::None;
    }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        if (!isSortIndicatorShown() || logicalIndex != sortIndicatorSection()) return;
        // Pointing as Qt's styles point it: down for ascending, up for descending.
        const qreal x = rect.center().x() + 0.5;
        const qreal top = rect.top() + 1.5;
        const qreal bottom = top + 4;
        QPolygonF mark;
        if (sortIndicatorOrder() == Qt::AscendingOrder)
            mark << QPointF(x - 4, top) << QPointF(x + 4, top) << QPointF(x, bottom);
        else
            mark << QPointF(x - 4, bottom) << QPointF(x + 4, bottom) << QPointF(x, top);
        painter->save();
        // The style leaves the painter clipped to what it had before, which
        // may be nothing at all.
        painter->setClipRect(rect);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette().color(QPalette::WindowText));
        painter->drawPolygon(mark);
        painter->restore();
    }
};

}  // namespace

GridView::GridView(ui::Grid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)) {
    setHorizontalHeader(new HeaderView(this));
    setModel(model_);
    setItemDelegate(new CellDelegate(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the list for the next control, as everywhere in the window.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setVisible(model_->headerRows() > 0);
    horizontalHeader()->setSectionsClickable(true);
    // Columns are widened and narrowed by dragging the header's borders.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Room for the sort mark above the captions, which stand at the bottom.
    horizontalHeader()->setMinimumHeight(fontMetrics().height() + 14);
    horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    showColumnWidths();
    showSortIndicator();
}

void GridView::showSortIndicator() {
    QHeaderView& header = *horizontalHeader();
    header.setSortIndicatorShown(grid_.sortColumn() >= 0);
    if (grid_.sortColumn() >= 0)
        header.setSortIndicator(grid_.sortColumn(), grid_.sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool GridView::markDirty() {
    if (dirty_) return false;
    dirty_ = true;
    return true;
}

void GridView::refresh() {
    dirty_ = false;
    if (model_->refresh()) showSelection();
    showSortIndicator();
}

void GridView::showColumnWidths() {
    for (int col = 0; col < grid_.columnCount(); ++col) {
        const int width = pixels(grid_.colWidth(col));
        setColumnHidden(col, width == 0);
        if (width > 0) setColumnWidth(col, width);
    }
}

void GridView::showSelection() {
    const QModelIndex index = model_->index(model_->viewRow(grid_.selectedRow()), grid_.selectedCol());
    if (index.isValid()) {
        if (index != currentIndex()) setCurrentIndex(index);
    } else {
        selectionModel()->clearCurrentIndex();
        clearSelection();
    }
}

}  // namespace desktop
