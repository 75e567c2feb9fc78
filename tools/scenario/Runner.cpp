#include "Runner.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Recorder.h"
#include "app/main.h"
#include "ui/UserActions.h"

namespace fs = std::filesystem;

namespace scenario {
namespace {

// A failed step: the message says what was expected and what was found.
struct StepFailure {
    std::string message;
};

[[noreturn]] void fail(const std::string& message) { throw StepFailure{message}; }

std::string shown(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += ch;
        }
    }
    return out + "\"";
}

// --- values in steps ---------------------------------------------------------

double parseNumber(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0') fail("a number was expected, found " + shown(word));
    return value;
}

int parseInt(const std::string& word) {
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') fail("a whole number was expected, found " + shown(word));
    return static_cast<int>(value);
}

bool parseBool(const std::string& word) {
    if (word == "true") return true;
    if (word == "false") return false;
    fail("true or false was expected, found " + shown(word));
}

ui::Color parseColor(const std::string& word) {
    if (word.size() != 10 || (word.rfind("0x", 0) != 0 && word.rfind("0X", 0) != 0))
        fail("a colour 0xAARRGGBB was expected, found " + shown(word));
    char* end = nullptr;
    const unsigned long value = std::strtoul(word.c_str() + 2, &end, 16);
    if (*end != '\0') fail("a colour 0xAARRGGBB was expected, found " + shown(word));
    return static_cast<ui::Color>(value);
}

std::string colorText(ui::Color color) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", color);
    return buffer;
}

std::string numberText(double value) {
    std::ostringstream out;
    out.precision(10);
    out << value;
    return out.str();
}

const std::map<std::string, ui::DialogButton>& buttonNames() {
    static const std::map<std::string, ui::DialogButton> names = {
        {"Yes", ui::DialogButton::Yes},         {"No", ui::DialogButton::No},
        {"OK", ui::DialogButton::OK},           {"Cancel", ui::DialogButton::Cancel},
        {"Abort", ui::DialogButton::Abort},     {"Retry", ui::DialogButton::Retry},
        {"Ignore", ui::DialogButton::Ignore},   {"All", ui::DialogButton::All},
        {"NoToAll", ui::DialogButton::NoToAll}, {"YesToAll", ui::DialogButton::YesToAll},
        {"Help", ui::DialogButton::Help},       {"Close", ui::DialogButton::Close},
    };
    return names;
}

std::string buttonName(ui::DialogButton button) {
    for (const auto& [name, b] : buttonNames())
        if (b == button) return name;
    return "?";
}

std::string typeName(ui::DialogType type) {
    switch (type) {
        case ui::DialogType::Warning: return "warning";
        case ui::DialogType::Error: return "error";
        case ui::DialogType::Information: return "information";
        case ui::DialogType::Confirmation: return "confirmation";
        case ui::DialogType::Custom: return "custom";
    }
    return "?";
}

std::string buttonsText(const std::vector<ui::DialogButton>& buttons) {
    std::string out;
    for (auto b : buttons) out += (out.empty() ? "" : ",") + buttonName(b);
    return out;
}

// Buttons in one fixed order, so that sets compare equal whatever the order.
std::vector<ui::DialogButton> canonical(std::vector<ui::DialogButton> buttons) {
    std::sort(buttons.begin(), buttons.end());
    buttons.erase(std::unique(buttons.begin(), buttons.end()), buttons.end());
    return buttons;
}

std::vector<ui::DialogButton> parseButtons(const std::string& word) {
    std::vector<ui::DialogButton> buttons;
    std::stringstream in(word);
    for (std::string name; std::getline(in, name, ',');) {
        const auto it = buttonNames().find(name);
        if (it == buttonNames().end()) fail("unknown dialog button " + shown(name));
        buttons.push_back(it->second);
    }
    return buttons;
}

// Index arguments of a property such as Cell[3,1] or Line[2].
struct PropertyName {
    std::string base;
    std::vector<int> args;
};

PropertyName parseProperty(const std::string& text) {
    PropertyName p;
    const auto open = text.find('[');
    if (open == std::string::npos) {
        p.base = text;
        return p;
    }
    if (text.back() != ']') fail("malformed property " + shown(text));
    p.base = text.substr(0, open);
    std::stringstream in(text.substr(open + 1, text.size() - open - 2));
    for (std::string part; std::getline(in, part, ',');) p.args.push_back(parseInt(part));
    return p;
}

// --- the run of one file -----------------------------------------------------

class Run {
public:
    Run() {
        std::string pattern = (fs::temp_directory_path() / "scenario-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        recorder_ = std::make_unique<Recorder>(folder_.string() + "/");
    }
    ~Run() {
        form_.reset();
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    void step(const std::vector<std::string>& w);
    void finish();

private:
    void need(const std::vector<std::string>& w, std::size_t count) {
        if (w.size() != count) fail("step " + shown(w[0]) + " takes " + std::to_string(count - 1) + " argument(s)");
    }
    app::TForm1& form() {
        if (!form_) fail("the form has not been created yet (no start step)");
        return *form_;
    }
    ui::Control& control(const std::string& name) {
        ui::Control* c = form().form.find(name);
        if (!c) fail("no control named " + shown(name));
        return *c;
    }
    template <class T>
    T& controlOf(const std::string& name) {
        ui::Control& c = control(name);
        if (c.kind() != T::kKind)
            fail(name + " is a " + ui::kindName(c.kind()) + ", not a " + ui::kindName(T::kKind));
        return static_cast<T&>(c);
    }
    fs::path path(const std::string& name) const { return folder_ / name; }

    void start(const std::vector<std::string>& w);
    void set(const std::vector<std::string>& w);
    void answer(const std::vector<std::string>& w);
    void expect(const std::vector<std::string>& w);
    void expectProperty(const std::string& target, const std::string& expected);
    void expectFormProperty(const std::string& prop, const std::string& expected);
    void expectSql(const std::string& query, const std::string& expected);
    void runSql(const std::string& statement);

    fs::path folder_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<app::TForm1> form_;
};

void Run::step(const std::vector<std::string>& w) {
    const std::string& s = w[0];
    if (s == "file") {
        need(w, 3);
        std::ofstream out(path(w[1]), std::ios::binary | std::ios::trunc);
        out << w[2];
        if (!out) fail("cannot write the file " + shown(w[1]));
    } else if (s == "dir") {
        need(w, 2);
        std::error_code error;
        fs::create_directories(path(w[1]), error);
        if (error) fail("cannot create the folder " + shown(w[1]) + ": " + error.message());
    } else if (s == "sql") {
        need(w, 2);
        runSql(w[1]);
    } else if (s == "start") {
        start(w);
    } else if (s == "click") {
        need(w, 2);
        ui::Control& c = control(w[1]);
        switch (c.kind()) {
            case ui::Kind::Button:
            case ui::Kind::CheckBox:
            case ui::Kind::RadioButton:
            case ui::Kind::TabPage: ui::user::click(c); break;
            default: fail(w[1] + " is a " + ui::kindName(c.kind()) + " and cannot be clicked");
        }
    } else if (s == "set") {
        set(w);
    } else if (s == "type") {
        need(w, 3);
        ui::user::type(controlOf<ui::Edit>(w[1]), w[2]);
    } else if (s == "leave") {
        need(w, 2);
        ui::user::leave(controlOf<ui::Edit>(w[1]));
    } else if (s == "select") {
        need(w, 4);
        ui::user::selectCell(controlOf<ui::Grid>(w[1]), parseInt(w[2]), parseInt(w[3]));
    } else if (s == "dblclick") {
        need(w, 2);
        ui::user::doubleClick(controlOf<ui::Grid>(w[1]));
    } else if (s == "resize") {
        need(w, 3);
        ui::user::resize(form().form, parseNumber(w[1]), parseNumber(w[2]));
    } else if (s == "answer") {
        answer(w);
    } else if (s == "close") {
        need(w, 1);
        ui::user::closeWindow(form().form);
    } else if (s == "expect") {
        expect(w);
    } else {
        fail("unknown step " + shown(s));
    }
}

void Run::start(const std::vector<std::string>& w) {
    if (w.size() != 1 && w.size() != 3) fail("start takes no arguments or a width and a height");
    if (form_) fail("the form has been created already");
    const double width = w.size() == 3 ? parseNumber(w[1]) : app::kDesignClientWidth;
    const double height = w.size() == 3 ? parseNumber(w[2]) : app::kDesignClientHeight;
    form_ = std::make_unique<app::TForm1>(*recorder_, width, height);
    form_->form.dispatch([this] { form_->create(); });
}

void Run::set(const std::vector<std::string>& w) {
    need(w, 3);
    ui::Control& c = control(w[1]);
    const std::string& value = w[2];
    switch (c.kind()) {
        case ui::Kind::TrackBar:
            ui::user::slide(static_cast<ui::TrackBar&>(c), static_cast<float>(parseNumber(value)));
            break;
        case ui::Kind::ComboBox: ui::user::pick(static_cast<ui::ComboBox&>(c), parseInt(value)); break;
        case ui::Kind::CheckBox:
        case ui::Kind::RadioButton: ui::user::check(c, parseBool(value)); break;
        case ui::Kind::Edit: {
            auto& edit = static_cast<ui::Edit&>(c);
            edit.form().dispatch([&] { edit.setText(value); });
            break;
        }
        default: fail(w[1] + " is a " + ui::kindName(c.kind()) + " and has no value to set");
    }
}

void Run::answer(const std::vector<std::string>& w) {
    if (w.size() < 2) fail("answer needs at least one button");
    for (std::size_t i = 1; i < w.size(); ++i) {
        const auto it = buttonNames().find(w[i]);
        if (it == buttonNames().end()) fail("unknown answer " + shown(w[i]));
        // Closing a dialog without a button counts as Cancel.
        recorder_->queueAnswer(it->second == ui::DialogButton::Close ? ui::modal::kCancel : ui::resultOf(it->second));
    }
}

void Run::expect(const std::vector<std::string>& w) {
    if (w.size() < 2) fail("expect needs what to check");
    const std::string& what = w[1];
    Recorder& r = *recorder_;
    if (what == "dialog") {
        need(w, 6);
        if (r.dialogs.empty()) fail("expected dialog " + shown(w[2]) + ", found none");
        const DialogRecord d = r.dialogs.front();
        r.dialogs.pop_front();
        if (d.text != w[2]) fail("expected dialog " + shown(w[2]) + ", found " + shown(d.text));
        if (typeName(d.type) != w[3]) fail("expected dialog type " + w[3] + ", found " + typeName(d.type));
        if (canonical(parseButtons(w[4])) != canonical(d.buttons))
            fail("expected buttons " + w[4] + ", found " + buttonsText(d.buttons));
        const auto wanted = parseButtons(w[5]);
        if (wanted.size() != 1 || wanted[0] != d.defaultButton)
            fail("expected default button " + w[5] + ", found " + buttonName(d.defaultButton));
    } else if (what == "message" || what == "opened") {
        need(w, 3);
        auto& queue = what == "message" ? r.messages : r.opened;
        if (queue.empty()) fail("expected " + what + " " + shown(w[2]) + ", found none");
        const std::string found = queue.front();
        queue.pop_front();
        if (found != w[2]) fail("expected " + what + " " + shown(w[2]) + ", found " + shown(found));
    } else if (what == "opened-file") {
        // The opened text is the path of NAME in the scenario's folder (which
        // differs from run to run, so it cannot be written out).
        need(w, 3);
        const std::string wanted = (folder_ / w[2]).string();
        if (r.opened.empty()) fail("expected the file " + w[2] + " opened, found nothing opened");
        const std::string found = r.opened.front();
        r.opened.pop_front();
        if (found != wanted) fail("expected " + shown(wanted) + " opened, found " + shown(found));
    } else if (what == "error") {
        need(w, 3);
        if (r.errors.empty()) fail("expected an error report containing " + shown(w[2]) + ", found none");
        const std::string found = r.errors.front();
        r.errors.pop_front();
        if (found.find(w[2]) == std::string::npos)
            fail("expected an error report containing " + shown(w[2]) + ", found " + shown(found));
    } else if (what == "nothing-shown") {
        need(w, 2);
        if (!r.dialogs.empty()) fail("expected nothing shown, found dialog " + shown(r.dialogs.front().text));
        if (!r.messages.empty()) fail("expected nothing shown, found message " + shown(r.messages.front()));
        if (!r.errors.empty()) fail("expected nothing shown, found error " + shown(r.errors.front()));
        if (!r.opened.empty()) fail("expected nothing shown, found opened " + shown(r.opened.front()));
    } else if (what == "file") {
        need(w, 4);
        std::ifstream in(path(w[2]), std::ios::binary);
        if (!in || fs::is_directory(path(w[2])))
            fail("expected file " + w[2] + " holding " + shown(w[3]) + ", found no file");
        std::ostringstream content;
        content << in.rdbuf();
        if (content.str() != w[3])
            fail("expected file " + w[2] + " holding " + shown(w[3]) + ", found " + shown(content.str()));
    } else if (what == "nofile") {
        need(w, 3);
        if (fs::exists(path(w[2]))) fail("expected no file " + w[2] + ", found one");
    } else if (what == "sql") {
        need(w, 4);
        expectSql(w[2], w[3]);
    } else {
        need(w, 3);
        expectProperty(what, w[2]);
    }
}

void Run::runSql(const std::string& statement) {
    try {
        SQLite::Database db(path("appbewertung.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.setBusyTimeout(2000);
        db.exec(statement);
    } catch (const std::exception& e) {
        fail("the statement " + shown(statement) + " failed: " + e.what());
    }
}

void Run::expectSql(const std::string& query, const std::string& expected) {
    std::string found;
    try {
        SQLite::Database db(path("appbewertung.db").string(), SQLite::OPEN_READONLY);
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
        fail("the query " + shown(query) + " failed: " + e.what());
    }
    if (found != expected) fail("expected " + shown(expected) + " from " + shown(query) + ", found " + shown(found));
}

void Run::expectFormProperty(const std::string& prop, const std::string& expected) {
    ui::Form& f = form().form;
    std::string found;
    bool equal = false;
    if (prop == "Caption") {
        found = shown(f.caption());
        equal = f.caption() == expected;
    } else if (prop == "ClientWidth" || prop == "ClientHeight") {
        const double v = prop == "ClientWidth" ? f.clientWidth() : f.clientHeight();
        found = numberText(v);
        equal = std::fabs(v - parseNumber(expected)) <= 0.001;
    } else if (prop == "Closed" || prop == "Visible" || prop == "Showing") {
        const bool v = prop == "Closed" ? f.closed() : !f.closed();
        found = v ? "true" : "false";
        equal = v == parseBool(expected);
    } else {
        fail("Form1 has no property " + prop);
    }
    if (!equal) fail("expected Form1." + prop + " " + expected + ", found " + found);
}

void Run::expectProperty(const std::string& target, const std::string& expected) {
    const auto dot = target.find('.');
    if (dot == std::string::npos) fail("expected NAME.PROPERTY, found " + shown(target));
    const std::string name = target.substr(0, dot);
    const PropertyName prop = parseProperty(target.substr(dot + 1));
    if (name == "Form1") return expectFormProperty(prop.base, expected);

    ui::Control& c = control(name);
    const auto wrongKind = [&] {
        fail(name + " is a " + ui::kindName(c.kind()) + " and has no property " + prop.base);
    };
    const auto needArgs = [&](std::size_t n) {
        if (prop.args.size() != n) fail("property " + prop.base + " takes " + std::to_string(n) + " index(es)");
    };
    const auto compareText = [&](const std::string& value) {
        if (value != expected) fail("expected " + target + " " + shown(expected) + ", found " + shown(value));
    };
    const auto compareNumber = [&](double value, double tolerance) {
        if (std::fabs(value - parseNumber(expected)) > tolerance)
            fail("expected " + target + " " + expected + ", found " + numberText(value));
    };
    const auto compareBool = [&](bool value) {
        if (value != parseBool(expected))
            fail("expected " + target + " " + expected + ", found " + (value ? "true" : "false"));
    };
    const std::string& p = prop.base;
    using K = ui::Kind;

    if (p == "Visible") return compareBool(c.visible());
    if (p == "Showing") return compareBool(c.showing());
    if (p == "X") return compareNumber(c.x(), 0.001);
    if (p == "Y") return compareNumber(c.y(), 0.001);
    if (p == "Width") return compareNumber(c.width(), 0.001);
    if (p == "Height") return compareNumber(c.height(), 0.001);
    if (p == "Text") {
        switch (c.kind()) {
            case K::Label:
            case K::Button:
            case K::Edit:
            case K::CheckBox:
            case K::RadioButton:
            case K::GroupBox:
            case K::TabPage: return compareText(static_cast<ui::TextControl&>(c).text());
            default: wrongKind();
        }
    }
    if (p == "FontColor") {
        if (c.kind() != K::Label && c.kind() != K::Button && c.kind() != K::Edit) wrongKind();
        const ui::Color color = static_cast<ui::ColoredTextControl&>(c).fontColor();
        if (color != parseColor(expected)) fail("expected " + target + " " + expected + ", found " + colorText(color));
        return;
    }
    if (p == "IsChecked") {
        if (c.kind() == K::CheckBox) return compareBool(static_cast<ui::CheckBox&>(c).isChecked());
        if (c.kind() == K::RadioButton) return compareBool(static_cast<ui::RadioButton&>(c).isChecked());
        wrongKind();
    }
    if (p == "ItemIndex") {
        if (c.kind() != K::ComboBox) wrongKind();
        return compareNumber(static_cast<ui::ComboBox&>(c).itemIndex(), 0);
    }
    if (p == "Value") {
        if (c.kind() != K::TrackBar) wrongKind();
        return compareNumber(static_cast<ui::TrackBar&>(c).value(), 0.0001);
    }
    if (p == "VertAlign") {
        if (c.kind() != K::Label) wrongKind();
        switch (static_cast<ui::Label&>(c).vertAlign()) {
            case ui::VertAlign::Top: return compareText("top");
            case ui::VertAlign::Center: return compareText("center");
            case ui::VertAlign::Bottom: return compareText("bottom");
        }
    }
    if (p == "MaxLength") {
        if (c.kind() != K::Edit) wrongKind();
        return compareNumber(static_cast<ui::Edit&>(c).maxLength(), 0);
    }
    if (p == "Focused") {
        if (c.kind() != K::Edit) wrongKind();
        return compareBool(static_cast<ui::Edit&>(c).focused());
    }
    if (p == "ReadOnly" || p == "Lines" || p == "Line") {
        if (c.kind() != K::Memo) wrongKind();
        auto& memo = static_cast<ui::Memo&>(c);
        if (p == "ReadOnly") return compareBool(memo.readOnly());
        if (p == "Lines") return compareNumber(static_cast<double>(memo.lines().size()), 0);
        needArgs(1);
        const int i = prop.args[0];
        if (i < 1 || i > static_cast<int>(memo.lines().size()))
            fail("expected " + target + " " + shown(expected) + ", found no line " + std::to_string(i) + " (" +
                 std::to_string(memo.lines().size()) + " lines)");
        return compareText(memo.lines()[i - 1]);
    }
    if (p == "TabIndex") {
        if (c.kind() != K::TabControl) wrongKind();
        return compareNumber(static_cast<ui::TabControl&>(c).tabIndex(), 0);
    }
    if (p == "RowCount" || p == "ColumnCount" || p == "ColWidth" || p == "Cell" || p == "Fill" || p == "Align") {
        if (c.kind() != K::Grid) wrongKind();
        auto& grid = static_cast<ui::Grid&>(c);
        if (p == "RowCount") return compareNumber(grid.rowCount(), 0);
        if (p == "ColumnCount") return compareNumber(grid.columnCount(), 0);
        if (p == "ColWidth") {
            needArgs(1);
            return compareNumber(grid.colWidth(prop.args[0]), 0.001);
        }
        needArgs(2);
        if (p == "Cell") return compareText(grid.cell(prop.args[0], prop.args[1]));
        const ui::CellLayout layout = grid.cellLayout(prop.args[0], prop.args[1]);
        if (p == "Fill") {
            const std::string found = layout.hasFill ? colorText(layout.fill) : "none";
            const bool equal = expected == "none" ? !layout.hasFill : layout.hasFill && layout.fill == parseColor(expected);
            if (!equal) fail("expected " + target + " " + expected + ", found " + found);
            return;
        }
        return compareText(layout.centred ? "center" : "normal");
    }
    fail("unknown property " + shown(p));
}

void Run::finish() {
    if (!recorder_->errors.empty())
        fail("an error report was never checked: " + shown(recorder_->errors.front()));
}

}  // namespace

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char ch = line[i++];
                if (ch == '"') {
                    closed = true;
                    break;
                }
                if (ch == '\\' && i < line.size()) {
                    const char e = line[i++];
                    switch (e) {
                        case 'n': word += '\n'; break;
                        case 'r': word += '\r'; break;
                        case 't': word += '\t'; break;
                        case '"': word += '"'; break;
                        case '\\': word += '\\'; break;
                        default:
                            word += '\\';
                            word += e;
                    }
                } else {
                    word += ch;
                }
            }
            if (!closed) throw std::runtime_error("a quoted word is not closed");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

Result runScenario(const std::string& text) {
    Result result;
    Run run;
    std::istringstream in(text);
    int number = 0;
    try {
        for (std::string line; std::getline(in, line);) {
            ++number;
            const auto first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') continue;
            std::vector<std::string> words;
            try {
                words = splitWords(line);
            } catch (const std::runtime_error& e) {
                fail(e.what());
            }
            run.step(words);
        }
        run.finish();
    } catch (const StepFailure& f) {
        return {false, number, f.message};
    } catch (const Abort& a) {
        return {false, number, a.reason};
    } catch (const std::exception& e) {
        return {false, number, std::string("the step failed: ") + e.what()};
    }
    return result;
}

Result runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, 0, "cannot read the file"};
    std::ostringstream text;
    text << in.rdbuf();
    return runScenario(text.str());
}

}  // namespace scenario
