// The checks: what was shown, opened and written.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Run.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// Buttons in one fixed order, so that sets compare equal whatever the order.
std::vector<ui::DialogButton> canonical(std::vector<ui::DialogButton> buttons) {
    // Sorting followed by unique also drops duplicates, so buttons {Yes, No, Yes} compare equal to
    // {No, Yes}.
    std::sort(buttons.begin(), buttons.end());
    buttons.erase(std::unique(buttons.begin(), buttons.end()), buttons.end());
    return buttons;
}

// The oldest dialog not yet checked, whose text is w[2] exactly or, for
// dialog-with, contains it; then its type, buttons and default button.
void checkDialog(Run& run, const Words& w, bool whole) {
    auto& dialogs = run.recorder().dialogs;
    const std::string described = (whole ? "dialog " : "a dialog containing ") + shown(w[2]);
    if (dialogs.empty()) fail("expected " + described + ", found none");
    // The dialog is taken off the queue before it is compared, so each check uses up exactly one
    // recorded dialog, the oldest.
    const DialogRecord d = dialogs.front();
    dialogs.pop_front();
    // dialog demands the exact text; dialog-with needs the expected text only as a substring.
    if (whole ? d.text != w[2] : d.text.find(w[2]) == std::string::npos)
        fail("expected " + described + ", found " + shown(d.text));
    if (typeName(d.type) != w[3]) fail("expected dialog type " + w[3] + ", found " + typeName(d.type));
    if (canonical(parseButtons(w[4])) != canonical(d.buttons))
        fail("expected buttons " + w[4] + ", found " + buttonsText(d.buttons));
    // w[5] must parse to exactly one button equal to the default. A list of two fails even if it
    // contains the default.
    const auto wanted = parseButtons(w[5]);
    if (wanted.size() != 1 || wanted[0] != d.defaultButton)
        fail("expected default button " + w[5] + ", found " + buttonName(d.defaultButton));
}

// dialog and dialog-with differ only in how the text is matched; both take six words in the table.
void dialog(Run& run, const Words& w) { checkDialog(run, w, true); }
void dialogWith(Run& run, const Words& w) { checkDialog(run, w, false); }

// The oldest text not yet checked of a queue; fails when there is none.
std::string oldest(std::deque<std::string>& queue, const std::string& what, const std::string& wanted) {
    // Pops the front only when the queue is non-empty, and returns it for the caller to compare.
    if (queue.empty()) fail("expected " + what + " " + wanted + ", found none");
    std::string found = queue.front();
    queue.pop_front();
    return found;
}

// Builds a three-word handler for any Recorder queue through a pointer to member, so message and
// opened share one exact-match check. The queue member and the description are captured by value.
Handler exactText(std::deque<std::string> Recorder::*queue, std::string what) {
    return {3, [queue, what](Run& run, const Words& w) {
                const std::string found = oldest(run.recorder().*queue, what, shown(w[2]));
                if (found != w[2]) fail("expected " + what + " " + shown(w[2]) + ", found " + shown(found));
            }};
}

void openedFile(Run& run, const Words& w) {
    // The opened text is the path of NAME in the scenario's folder (which
    // differs from run to run, so it cannot be written out).
    const std::string wanted = run.path(w[2]).string();
    auto& opened = run.recorder().opened;
    if (opened.empty()) fail("expected the file " + w[2] + " opened, found nothing opened");
    const std::string found = opened.front();
    opened.pop_front();
    if (found != wanted) fail("expected " + shown(wanted) + " opened, found " + shown(found));
}

void error(Run& run, const Words& w) {
    auto& errors = run.recorder().errors;
    if (errors.empty()) fail("expected an error report containing " + shown(w[2]) + ", found none");
    const std::string found = errors.front();
    errors.pop_front();
    // An error report only needs to contain w[2], unlike message, which must match exactly.
    if (found.find(w[2]) == std::string::npos)
        fail("expected an error report containing " + shown(w[2]) + ", found " + shown(found));
}

void chooser(Run& run, const Words& w) {
    auto& choosers = run.recorder().choosers;
    if (choosers.empty()) fail("expected a file chooser suggesting " + shown(w[2]) + ", found none");
    const ChooserRecord found = choosers.front();
    choosers.pop_front();
    if (found.suggested != w[2])
        fail("expected a file chooser suggesting " + shown(w[2]) + ", found one suggesting " + shown(found.suggested));
}

void nothingShown(Run& run, const Words&) {
    // Consumes nothing. The queues are checked in a fixed order and only the first non-empty one
    // is reported.
    const Recorder& r = run.recorder();
    if (!r.choosers.empty()) fail("expected nothing shown, found a file chooser suggesting " + shown(r.choosers.front().suggested));
    if (!r.dialogs.empty()) fail("expected nothing shown, found dialog " + shown(r.dialogs.front().text));
    if (!r.messages.empty()) fail("expected nothing shown, found message " + shown(r.messages.front()));
    if (!r.errors.empty()) fail("expected nothing shown, found error " + shown(r.errors.front()));
    if (!r.opened.empty()) fail("expected nothing shown, found opened " + shown(r.opened.front()));
}

// The bytes of a file in the scenario's folder; fails when there is none.
std::string contentOf(Run& run, const std::string& name, const std::string& wanted) {
    std::ifstream in(run.path(name), std::ios::binary);
    // A directory at the path also counts as no file.
    if (!in || fs::is_directory(run.path(name))) fail("expected file " + name + " " + wanted + ", found no file");
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void file(Run& run, const Words& w) {
    const std::string content = contentOf(run, w[2], "holding " + shown(w[3]));
    if (content != w[3]) fail("expected file " + w[2] + " holding " + shown(w[3]) + ", found " + shown(content));
}

void contains(Run& run, const Words& w) {
    const std::string content = contentOf(run, w[2], "containing " + shown(w[3]));
    // Long content is cut to its first 400 characters in the failure text.
    if (content.find(w[3]) == std::string::npos)
        fail("expected file " + w[2] + " containing " + shown(w[3]) + ", found " +
             shown(content.size() > 400 ? content.substr(0, 400) + "..." : content));
}

void lines(Run& run, const Words& w) {
    const std::string content = contentOf(run, w[2], "of " + w[3] + " lines");
    std::size_t count = static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n'));
    // "a\nb" counts as 2 lines, "a\n" as 1 and an empty file as 0.
    if (!content.empty() && content.back() != '\n') ++count;  // a last line without its end
    if (count != static_cast<std::size_t>(parseInt(w[3])))
        fail("expected file " + w[2] + " of " + w[3] + " lines, found " + std::to_string(count));
}

void messageWith(Run& run, const Words& w) {
    const std::string found = oldest(run.recorder().messages, "a message containing", shown(w[2]));
    if (found.find(w[2]) == std::string::npos)
        fail("expected a message containing " + shown(w[2]) + ", found " + shown(found));
}

void noFile(Run& run, const Words& w) {
    if (fs::exists(run.path(w[2]))) fail("expected no file " + w[2] + ", found one");
}

// The rows QUERY gives on the SQLite file NAME, as `expect sql` writes them.
void sqlOn(Run& run, const std::string& name, const std::string& query, const std::string& wanted) {
    // Rows are joined by newlines and columns by '|', with NULL written as nothing. For example,
    // rows (1, NULL) and (2, 'x') give "1|\n2|x".
    std::string found;
    try {
        SQLite::Database db(run.path(name).string(), SQLite::OPEN_READONLY);
        // Waits up to two seconds for a lock another connection may still hold, instead of failing
        // at once.
        db.setBusyTimeout(2000);
        SQLite::Statement statement(db, query);
        bool firstRow = true;
        while (statement.executeStep()) {
            if (!firstRow) found += "\n";
            firstRow = false;
            for (int col = 0; col < statement.getColumnCount(); ++col) {
                if (col > 0) found += "|";
                const SQLite::Column column = statement.getColumn(col);
                if (!column.isNull()) found += column.getString();
            }
        }
    } catch (const std::exception& e) {
        // Any exception from opening, preparing or stepping becomes a scenario failure naming the
        // query.
        fail("the query " + shown(query) + " failed: " + e.what());
    }
    if (found != wanted) fail("expected " + shown(wanted) + " from " + shown(query) + ", found " + shown(found));
}

void count(Run& run, const Words& w) {
    // One folder at most, then a pattern for the names in it.
    const fs::path pattern(w[2]);
    const fs::path folder = run.path(pattern.parent_path().string());
    std::error_code error;
    int found = 0;
    // With an error_code, a missing folder gives zero matches rather than an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (::fnmatch(pattern.filename().c_str(), entry.path().filename().c_str(), FNM_PERIOD) == 0) ++found;
    if (found != parseInt(w[3]))
        fail("expected " + w[3] + " files matching " + shown(w[2]) + ", found " + std::to_string(found));
}

}  // namespace

const HandlerTable& checks() {
    // Each entry maps a check name to its word count and handler. w[2] is the first argument, so
    // "sql" takes a query and the expected rows on appbewertung.db, while "sql-on" first names the
    // file.
    static const HandlerTable table = {
        {"dialog", {6, dialog}},
        {"message", exactText(&Recorder::messages, "message")},
        {"opened", exactText(&Recorder::opened, "opened")},
        {"opened-file", {3, openedFile}},
        {"chooser", {3, chooser}},
        {"error", {3, error}},
        {"nothing-shown", {2, nothingShown}},
        {"file", {4, file}},
        {"contains", {4, contains}},
        {"lines", {4, lines}},
        {"message-with", {3, messageWith}},
        {"nofile", {3, noFile}},
        {"sql", {4, [](Run& run, const Words& w) { sqlOn(run, "appbewertung.db", w[2], w[3]); }}},
        {"sql-on", {5, [](Run& run, const Words& w) { sqlOn(run, w[2], w[3], w[4]); }}},
        {"dialog-with", {6, dialogWith}},
        {"count", {4, count}},
    };
    return table;
}

}  // namespace scenario
