/*
 * Gathers every app of the list, in display order, for an exchange file. Each row's cells make the
 * app, and then the store supplies its ratings and questions by id.
 */
#include "editing/Export.h"

#include <stdexcept>
#include <string>

#include "list/ListOrder.h"
#include "storage/AppRows.h"

namespace editing {

using namespace storage;

std::vector<appdata::App> listApps(const ui::Grid& list, AppStore& store, const catalogue::ExchangeTexts& texts) {
    std::vector<appdata::App> apps;
    const std::vector<int> rows = list::listOrder(list);
    apps.reserve(rows.size());
    for (int row : rows) {
        AppCells cells;
        for (int col = 0; col < col::kCount; ++col) cells[col] = list.cell(col, row);
        // Placed first so its name is known if reading the store fails below.
        appdata::App& app = apps.emplace_back(appOf(cells));
        try {
            int id = 0;
            // A non-numeric id cell fails with the cell's text, which the handler then wraps with
            // the app's name.
            if (!appId(cells[col::kId], id)) throw std::runtime_error("ID " + cells[col::kId]);
            app.criteria = store.readRatings(id);
            takeQuestions(app.criteria, store.readQuestions(id));
        } catch (const std::exception& problem) {
            // The first failing app ends the whole export; no partial list is returned.
            throw std::runtime_error(catalogue::formatted(texts.cannotExportApp, {app.name, problem.what()}));
        }
    }
    return apps;
}

}  // namespace editing
