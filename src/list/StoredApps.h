#pragma once
// What a stored app's own tables say of it, read without the editor: its
// weights and ratings as the editor would show them after opening it.

#include "evaluation/Score.h"
#include "storage/Database.h"

namespace list {

// The app's stored weights and ratings, in key order, each read as the
// editor reads it (the nearest whole percentage; missing rows as 0). Fails
// as opening fails when the app's values table is missing.
evaluation::AppInputs storedInputs(storage::Query& query, int id);

}  // namespace list
