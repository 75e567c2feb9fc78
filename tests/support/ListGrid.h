#pragma once
// A list grid of its own, shaped as the form's: 22 columns, the header row.

#include <string>

#include "Recorder.h"
#include "storage/AppRecord.h"
#include "ui/Form.h"

struct ListGrid {
    scenario::Recorder platform{"/tmp/"};
    ui::Form form{platform, 800, 600};
    ui::Grid& grid = form.add<ui::Grid>("TGridMain", nullptr);

    ListGrid() {
        grid.setColumnCount(storage::col::kCount);
        grid.setRowCount(1);
    }
    // Appends an app row with its name and id; returns its row.
    int add(const std::string& name, const std::string& id) {
        const int row = grid.rowCount();
        grid.setRowCount(row + 1);
        grid.setCell(storage::col::kName, row, name);
        grid.setCell(storage::col::kId, row, id);
        return row;
    }
};
