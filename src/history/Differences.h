#pragma once
// What an earlier version of an app has otherwise than the app in the
// editor, as lines to read: one per changed criterion, in the catalogue's
// order (tab by tab, row by row), then one per changed general field, each
// value read as "the version's → the editor's now".

#include <string>
#include <vector>

#include "appdata/App.h"
#include "catalogue/Language.h"

namespace history {

// "<tab caption>: <question>: Gewichtung 40 → 80, Bewertung 10 → 30" for a
// criterion; a free criterion whose question changed tells that first
// ("Frage „alt“ → „neu“"), and is named by its question in the editor, or
// the version's where the editor's is empty. Hidden slots hold nothing to
// tell. Then the general fields: "Name der App: „A“ → „B“", "Android: Nein
// → Ja", "Link Android: …", the suitability and the classes (the class
// range only where one of the two has school classes). Empty when nothing
// differs.
std::vector<std::string> differences(const appdata::App& version, const appdata::App& now,
                                     catalogue::Language language);

}  // namespace history
