#pragma once
// The widget of a grid: a table view over the model's cells. The grid's
// fixed row 0 is the view's header, so view row r is the grid's row r + 1.
// Cell changes can come by the thousand; they are taken in by one refresh.

#include <QAbstractTableModel>
#include <QTableView>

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
    // Takes in every change of the grid since the last refresh; true when
    // the rows or columns changed, which loses the view's current cell.
    bool refresh();

private:
    ui::Grid& grid_;
    int rows_ = 0;
    int columns_ = 0;
};

class GridView : public QTableView {
public:
    GridView(ui::Grid& grid, QWidget* parent);

    ui::Grid& grid() const { return grid_; }
    // The grid's own row number of a view index (0 is the header row).
    int gridRow(const QModelIndex& index) const { return index.row() + model_->headerRows(); }

    // Notes that cells or rows changed; true when this is the first change
    // since the last refresh, so that the caller schedules one.
    bool markDirty();
    void refresh();
    void showColumnWidths();
    // Makes the grid's selected cell the view's current one.
    void showSelection();

private:
    ui::Grid& grid_;
    GridModel* model_;
    bool dirty_ = false;
};

}  // namespace desktop
