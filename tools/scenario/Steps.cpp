// The set-up steps and the user's actions.
#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdio>
#include <ctime>
#include <fstream>

#include "Run.h"
#include "ui/UserActions.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// w[1] is a name inside the run's folder; w[2] is written exactly as given, replacing any earlier
// contents.
void writeFile(Run& run, const Words& w) {
    std::ofstream out(run.path(w[1]), std::ios::binary | std::ios::trunc);
    out << w[2];
    // The stream is checked after the write, so a file that could not be opened fails here too.
    if (!out) fail("cannot write the file " + shown(w[1]));
}

void makeFolder(Run& run, const Words& w) {
    std::error_code error;
    // An existing folder is not an error for create_directories.
    fs::create_directories(run.path(w[1]), error);
    if (error) fail("cannot create the folder " + shown(w[1]) + ": " + error.message());
}

// Runs the statement on the SQLite file NAME, creating it (and its folder).
void runSqlOn(Run& run, const std::string& name, const std::string& statement) {
    try {
        // The parent folders are created first, so sql-on can name a file in a subfolder that does
        // not exist yet.
        fs::create_directories(run.path(name).parent_path());
        SQLite::Database db(run.path(name).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Waits up to 2000 ms for a lock held by another connection before the statement fails.
        db.setBusyTimeout(2000);
        db.exec(statement);
    } catch (const std::exception& e) {
        fail("the statement " + shown(statement) + " failed: " + e.what());
    }
}

void setNow(Run& run, const Words& w) {
    std::tm now{};
    char rest = 0;
    // Exactly five fields must match: a trailing character is read into rest and makes the count
    // 6, and a short text makes it less, so both fail.
    if (std::sscanf(w[1].c_str(), "%4d-%2d-%2d %2d:%2d%c", &now.tm_year, &now.tm_mon, &now.tm_mday, &now.tm_hour,
                    &now.tm_min, &rest) != 5)
        fail("now takes \"YYYY-MM-DD HH:MM\", not " + shown(w[1]));
    // std::tm counts years from 1900 and months from 0; -1 for tm_isdst lets mktime decide on
    // daylight saving itself.
    now.tm_year -= 1900;
    now.tm_mon -= 1;
    now.tm_isdst = -1;
    // Weekday and day of the year as the calendar has them.
    std::tm normalised = now;
    // mktime may adjust the fields of the struct it is given, so it works on a copy; only the
    // weekday and day of the year are taken back, and the time keeps the fields as written.
    std::mktime(&normalised);
    now.tm_wday = normalised.tm_wday;
    now.tm_yday = normalised.tm_yday;
    run.recorder().setNow(now);
}

void start(Run& run, const Words& w) {
    if (w.size() != 1 && w.size() != 3) fail("start takes no arguments or a width and a height");
    // Without arguments the window gets the design client size.
    const double width = w.size() == 3 ? parseNumber(w[1]) : ui::kDesignClientWidth;
    const double height = w.size() == 3 ? parseNumber(w[2]) : ui::kDesignClientHeight;
    run.start(width, height);
}

void click(Run& run, const Words& w) {
    ui::Control& c = run.control(w[1]);
    switch (c.kind()) {
        case ui::Kind::Button:
        case ui::Kind::CheckBox:
        case ui::Kind::RadioButton:
        case ui::Kind::TabPage: ui::user::click(c); return;
        default: fail(w[1] + " is a " + ui::kindName(c.kind()) + " and cannot be clicked");
    }
}

void set(Run& run, const Words& w) {
    ui::Control& c = run.control(w[1]);
    const std::string& value = w[2];
    switch (c.kind()) {
        case ui::Kind::TrackBar:
            ui::user::slide(static_cast<ui::TrackBar&>(c), static_cast<float>(parseNumber(value)));
            return;
        case ui::Kind::ComboBox: ui::user::pick(static_cast<ui::ComboBox&>(c), parseInt(value)); return;
        case ui::Kind::CheckBox:
        case ui::Kind::RadioButton: ui::user::check(c, parseBool(value)); return;
        case ui::Kind::Edit: {
            auto& edit = static_cast<ui::Edit&>(c);
            // The text is set in one call inside the form's dispatch, unlike the type step, which
            // goes through ui::user::type.
            edit.form().dispatch([&] { edit.setText(value); });
            return;
        }
        default: fail(w[1] + " is a " + ui::kindName(c.kind()) + " and has no value to set");
    }
}

void answer(Run& run, const Words& w) {
    if (w.size() < 2) fail("answer needs at least one button");
    if (w[1] == "file") {
        // The next file chooser's answer: a file of the scenario's folder,
        // with the type of that number chosen (the first without one).
        if (w.size() != 3 && w.size() != 4) fail("answer file takes a file name and, after it, a type's number");
        // Without a fourth word the type is 0, the first one.
        const int type = w.size() == 4 ? parseInt(w[3]) : 0;
        if (type < 0) fail("the type's number " + shown(w[3]) + " is negative");
        // A file named "cancel" cannot be given as an answer, since that word always means a
        // cancelled chooser.
        if (w[2] == "cancel" && w.size() == 4) fail("a cancelled chooser has no type");
        // A cancelled chooser is queued as no path; otherwise the name becomes a full path inside
        // the run's folder.
        run.recorder().queueFile(w[2] == "cancel" ? std::nullopt : std::optional(run.path(w[2]).string()),
                                 static_cast<std::size_t>(type));
        return;
    }
    // Every remaining word queues one answer in the order written, so "answer Yes No" answers two
    // dialogs; one unknown word fails the step.
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (!isButtonName(w[i])) fail("unknown answer " + shown(w[i]));
        const ui::DialogButton button = parseButton(w[i]);
        // Closing a dialog without a button counts as Cancel.
        run.recorder().queueAnswer(button == ui::DialogButton::Close ? ui::modal::kCancel : ui::resultOf(button));
    }
}

// key NAME KEY: the focus to NAME, then KEY pressed on it.
void pressKey(Run& run, const Words& w) {
    ui::Control& c = run.control(w[1]);
    if (!c.takesFocus()) fail(w[1] + " is a " + ui::kindName(c.kind()) + " and cannot take the keyboard focus");
    const std::optional<ui::user::Key> key = ui::user::keyNamed(w[2]);
    // Backtab is known to keyNamed but is still rejected as a key name here.
    if (!key || *key == ui::user::Key::Backtab) fail("unknown key " + shown(w[2]));
    ui::user::key(c, *key);
}

}  // namespace

// Each step name maps to the word count it needs, the step name included ("file NAME TEXT" is 3);
// start and answer have 0 and check the count themselves. The args step splits its one word again
// with splitWords, so quotes inside it group words, and an unclosed one there is reported as "the
// step failed".
const HandlerTable& steps() {
    static const HandlerTable table = {
        {"file", {3, writeFile}},
        {"dir", {2, makeFolder}},
        {"sql", {2, [](Run& run, const Words& w) { runSqlOn(run, "appbewertung.db", w[1]); }}},
        {"sql-on", {3, [](Run& run, const Words& w) { runSqlOn(run, w[1], w[2]); }}},
        {"now", {2, setNow}},
        {"start", {0, start}},
        {"click", {2, click}},
        {"set", {3, set}},
        {"type", {3, [](Run& run, const Words& w) { ui::user::type(run.controlOf<ui::Edit>(w[1]), w[2]); }}},
        {"leave", {2, [](Run& run, const Words& w) { ui::user::leave(run.controlOf<ui::Edit>(w[1])); }}},
        {"select",
         {4,
          [](Run& run, const Words& w) {
              auto& grid = run.controlOf<ui::Grid>(w[1]);
              const int row = parseInt(w[3]);
              // ROW is the grid's own row, wherever the window shows it.
              if (row >= grid.fixedRows() && !grid.showsRow(row))
                  fail("row " + w[3] + " of " + w[1] + " is not shown, so it cannot be selected");
              ui::user::selectCell(grid, parseInt(w[2]), row);
          }}},
        {"select-text",
         {4,
          [](Run& run, const Words& w) {
              // The first data row whose cell in column COL holds TEXT: a row
              // found by what it shows, where other programs change the list.
              auto& grid = run.controlOf<ui::Grid>(w[1]);
              const int col = parseInt(w[2]);
              // The search starts after the fixed rows, so header cells never match, and the first
              // matching row wins.
              for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
                  if (grid.cell(col, row) != w[3]) continue;
                  if (!grid.showsRow(row)) fail("the row holding " + shown(w[3]) + " is not shown");
                  ui::user::selectCell(grid, col, row);
                  return;
              }
              fail("no row of " + w[1] + " holds " + shown(w[3]) + " in column " + w[2]);
          }}},
        {"header",
         {3, [](Run& run, const Words& w) { ui::user::headerClick(run.controlOf<ui::Grid>(w[1]), parseInt(w[2])); }}},
        {"dblclick", {2, [](Run& run, const Words& w) { ui::user::doubleClick(run.controlOf<ui::Grid>(w[1])); }}},
        {"resize",
         {3,
          [](Run& run, const Words& w) {
              // Width and height may be fractional; they resize the program's main form.
              ui::user::resize(run.program().form, parseNumber(w[1]), parseNumber(w[2]));
          }}},
        {"key", {3, pressKey}},
        {"answer", {0, answer}},
        {"args", {2, [](Run& run, const Words& w) { run.setArguments(splitWords(w[1])); }}},
        {"close", {1, [](Run& run, const Words&) { ui::user::closeWindow(run.program().form); }}},
    };
    return table;
}

}  // namespace scenario
