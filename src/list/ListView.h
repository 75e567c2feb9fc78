#pragma once
// What the list shows of its rows: those that match the search field and the
// class and platform choices beside it, in the order of the column marked in
// the header. The grid's own rows, their order and cells stay as they are;
// the search, the choices and the sort choose only which of them the window
// shows, and in which order (the grid's shown rows).
//
// The view's state lives in the controls: the search text in EditMainSuche,
// the choices in CoBoxMainKlasse and CoBoxMainPlattform, the sort column and
// direction in the list header's mark. Every flow that changes the list's
// rows (reading it, saving, deleting, importing) ends with showView, so that
// the new list is shown searched, chosen and sorted as before.

#include <string>
#include <string_view>
#include <vector>

#include "ui/Controls.h"

namespace list {

// The items of CoBoxMainKlasse: every app, the kindergarten, the school
// classes 1 to 13, the university.
inline constexpr int kAllClasses = 0;
inline constexpr int kKindergartenItem = 1;
inline constexpr int kFirstClassItem = 2;  // class 1; class 13 is item 14
inline constexpr int kUniversityItem = 15;
inline constexpr int kClassItems = 16;
// The items of CoBoxMainPlattform: every app, then the platforms in the
// editor's order (Android, iOS, online, Windows, Linux) from item 1 on.
inline constexpr int kAllPlatforms = 0;
inline constexpr int kPlatformItems = 1 + ui::kPlatformCount;

// What the window is asked to show.
struct View {
    std::string_view search;      // the search field's text
    int classItem = kAllClasses;  // the class choice's item
    int platformItem = kAllPlatforms;
    int sortCol = -1;  // -1: the list's own order
    bool ascending = true;
    std::string_view language = "de";  // whose order of names
};

// The words of a search text, split at blanks, each case-folded; none for
// a text of blanks only.
std::vector<std::string> searchWords(std::string_view text);

// The platform (0 to 4, in the editor's order) a search word names, by its
// full name, a common word for it, its abbreviation in the list or a
// beginning of one of these of at least three letters ("andr", "ipad",
// "web", "win"); -1 for none. The word is case-folded.
int platformOfWord(std::string_view word);

// Whether every word occurs, whatever its letter case, in at least one of the
// row's cells that the search looks at (name, class level, content, further
// goals and platforms), or names a platform the app runs on.
bool matches(const ui::Grid& grid, int row, const std::vector<std::string>& words);

// Whether the app of the row suits the class choice: the kindergarten or
// the university when its box is ticked, a school class when the school box
// is ticked and its class range holds that class. Every app suits "all".
bool suitsClass(const ui::Grid& grid, int row, int classItem);
// Whether the app of the row runs on the chosen platform.
bool runsOn(const ui::Grid& grid, int row, int platformItem);

// The data rows to show, in the order to show them: the rows that match the
// search text and suit both choices, sorted by the sort column. The name
// column sorts as readers of the language look names up (letter case
// ignored, umlauts beside their base letters, numbers by value), the value
// column as numbers, every other column by the list's own (ordinal) order;
// cells that are empty (in the value column: no whole number) come last in
// both directions, and rows that compare equal keep the list's order. No
// sort column (-1) is the list's own order.
std::vector<int> viewRows(const ui::Grid& grid, const View& view);

// The view the controls ask for: the search text, the choices, the header's
// mark and the interface language.
View viewOf(const ui::Controls& c);

// Shows the grid's rows by the view.
void applyView(ui::Grid& grid, const View& view);

// The list grid shown by the search field, the choices and the header's mark.
void showView(ui::Controls& c);

// Every change of the search field's text or of a choice applies them at once.
void EditMainSucheChange(ui::Controls& c);
void CoBoxMainKlasseChange(ui::Controls& c);
void CoBoxMainPlattformChange(ui::Controls& c);

// A click on the header of a shown column sorts by it: the value column
// highest first, a text column ascending; a second click on the same header
// sorts the other way. A click on a hidden column does nothing.
void TGridMainHeaderClick(ui::Controls& c, int col);

}  // namespace list
