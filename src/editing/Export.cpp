#include "editing/Export.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "list/ListOrder.h"
#include "list/StoredApps.h"
#include "storage/Statements.h"
#include "ui/Text.h"

namespace editing {
namespace {

using namespace storage;

std::optional<int> number(const std::string& text) {
    std::int32_t value = 0;
    if (!ui::tryStrToInt(text, value)) return std::nullopt;
    return value;
}

// A class index the combo boxes can show; nothing for any other.
std::optional<int> classIndex(std::optional<int> index) {
    if (!index || *index < 0 || *index >= exchange::kClassCount) return std::nullopt;
    return index;
}

bool isFree(int keyIndex) { return ui::roleOf(ui::keyAt(keyIndex)) == ui::SlotRole::Free; }

}  // namespace

exchange::App editorApp(const ui::Controls& c) {
    exchange::App app;
    app.name = c.EditADT101.text();
    app.content = c.EditADT102.text();
    app.goals = c.EditADT103.text();
    app.value = number(c.LabADT1Erg.text());
    for (int p = 0; p < ui::kPlatformCount; ++p)
        app.platforms[p] = {c.platformYes[p]->isChecked(), c.platformLink[p]->text()};
    app.university = c.CkBoxADT101.isChecked();
    app.kindergarten = c.CkBoxADT102.isChecked();
    app.school = c.CkBoxADT103.isChecked();
    app.classFrom = classIndex(c.CoBoxADT101.itemIndex());
    app.classTo = classIndex(c.CoBoxADT102.itemIndex());
    for (int i = 0; i < ui::kKeyCount; ++i) {
        const ui::Criterion& criterion = c.criteria[i];
        // The value labels, which SAVE stores, hold digits only.
        app.criteria[i].weight = number(criterion.weightLabel->text()).value_or(0);
        app.criteria[i].rating = number(criterion.ratingLabel->text()).value_or(0);
        if (isFree(i)) app.criteria[i].question = criterion.questionEdit->text();
    }
    return app;
}

std::vector<exchange::App> listApps(const ui::Grid& list, Query& query, const catalogue::ExchangeTexts& texts) {
    std::vector<exchange::App> apps;
    for (int row : list::listOrder(list)) {
        const auto cell = [&](int col) -> const std::string& { return list.cell(col, row); };
        exchange::App& app = apps.emplace_back();
        app.name = cell(col::kName);
        app.content = cell(col::kContent);
        app.goals = cell(col::kGoals);
        app.value = number(cell(col::kValue));
        for (int p = 0; p < ui::kPlatformCount; ++p)
            app.platforms[p] = {isYes(cell(col::kFirstPlatform + p)), cell(col::kFirstLink + p)};
        app.university = isYes(cell(col::kUniversity));
        app.kindergarten = isYes(cell(col::kKindergarten));
        app.school = isYes(cell(col::kSchool));
        app.classFrom = classIndex(number(cell(col::kClassFrom)));
        app.classTo = classIndex(number(cell(col::kClassTo)));
        try {
            int id = 0;
            if (!appId(cell(col::kId), id)) throw std::runtime_error("ID " + cell(col::kId));
            const evaluation::AppInputs inputs = list::storedInputs(query, id);
            Questions questions;
            readQuestions(query, id, questions);
            for (int i = 0; i < ui::kKeyCount; ++i) {
                // Stored values are whole numbers from 0 to 100.
                app.criteria[i].weight = static_cast<int>(inputs[i].weight);
                app.criteria[i].rating = static_cast<int>(inputs[i].rating);
            }
            for (int q = 0; q < ui::kQuestionEditCount; ++q) {
                const int i = ui::indexOf(ui::questionEditKey(q));
                if (isFree(i)) app.criteria[i].question = questions[q];
            }
        } catch (const std::exception& problem) {
            throw std::runtime_error(catalogue::formatted(texts.cannotExportApp, {app.name, problem.what()}));
        }
    }
    return apps;
}

}  // namespace editing
