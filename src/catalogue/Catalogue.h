#pragma once
// The criteria catalogue: for each category its tab caption, its title and
// the questions of its fixed criteria. The catalogue is German in both
// interface languages.

#include <string_view>

#include "ui/Controls.h"

namespace catalogue {

using ui::Key;

struct Category {
    std::string_view tabCaption;
    std::string_view title;
};

const Category& category(int t);

// The question of a fixed criterion; empty for free criteria and hidden slots.
std::string_view question(Key key);

// The name of a platform (0 to 4: Android, iOS, online, Windows, Linux) as
// the first editor page names its row; German in both languages.
std::string_view platformName(int platform);

// Puts the catalogue into the editor, in two steps: the tab captions and
// titles of the categories; then, category by category, the questions of the
// fixed criteria followed by the hidden slots, emptied and their rows hidden.
// The free questions belong to the app and are left alone.
void applyCategoryTitles(ui::Controls& c);
void applyQuestions(ui::Controls& c);

}  // namespace catalogue
