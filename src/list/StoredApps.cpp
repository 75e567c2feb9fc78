/*
 * Reads an app's stored values by its id and turns each key's weight and rating into a float
 * percentage, the form the evaluation takes as its inputs.
 */
#include "list/StoredApps.h"

#include "storage/AppRecord.h"
#include "storage/Statements.h"

namespace list {

evaluation::AppInputs storedInputs(storage::Query& query, int id) {
    storage::Values values;
    storage::readValues(query, id, values);
    evaluation::AppInputs inputs;
    for (int i = 0; i < ui::kKeyCount; ++i)
        inputs[i] = {static_cast<float>(storage::storedPercent(values[i].weight)),
                     static_cast<float>(storage::storedPercent(values[i].rating))};
    return inputs;
}

}  // namespace list
