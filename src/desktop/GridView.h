#pragma once
// The widget of a grid: a table view over the model's cells. The grid's
// fixed row 0 is the view's header; the view's rows are the data rows the
// grid shows, in the order it shows them. Cell changes can come by the
// thousand; they are taken in by one refresh.

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

#include "ui/Control.h"

namespace desktop {

// The cells of a ui::Grid as a Qt table. Its row and column counts are
// those of the last refresh, so that Qt never sees them change unannounced.
class GridModel : public QAbstractTableModel {
public:
    GridModel(ui::Grid& grid, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows of the grid shown as the header (0 or 1).
    int headerRows() const { return grid_.fixedRows() > 0 ? 1 : 0; }
    // The grid's row of a view row, and the view row of a grid row (-1 when
    // it is not shown).
    int gridRow(int viewRow) const { return viewRow >= 0 && viewRow < static_cast<int>(rows_.size()) ? rows_[viewRow] : -1; }
    int viewRow(int gridRow) const;
    // Takes in every change of the grid since the last refresh; true when
    // the rows or columns changed, which loses the view's current cell.
    bool refresh();

private:
    ui::Grid& grid_;
    std::vector<int> rows_;
    int columns_ = 0;
};

class GridView : public QTableView {
public:
    GridView(ui::Grid& grid, QWidget* parent);

    ui::Grid& grid() const { return grid_; }
    // The grid's own row number of a view index.
    int gridRow(const QModelIndex& index) const { return model_->gridRow(index.row()); }

    // Notes that cells or rows changed; true when this is the first change
    // since the last refresh, so that the caller schedules one.
    bool markDirty();
    void refresh();
    void showColumnWidths();
    void showSortIndicator();
    // Makes the grid's selected cell the view's current one.
    void showSelection();

private:
    ui::Grid& grid_;
    GridModel* model_;
    bool dirty_ = false;
};

}  // namespace desktop
