/*
 * Builds the readable lines that tell how a stored version of an app differs from the app in the
 * editor. The local Lines helper holds the language's texts and the output vector, and its field
 * overloads add a line only when the two values differ: texts are quoted, flags become the yes or
 * no text, classes go through appdata::classNumber. differences first walks the criterion slots by
 * index, skipping hidden ones and joining each slot's changed question, weight and rating into one
 * line. It then appends the general fields in a fixed order.
 */
#include "history/Differences.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ExchangeTexts.h"
#include "catalogue/HistoryTexts.h"

namespace history {
namespace {

using catalogue::HistoryTexts;

// Turns a catalogue text into a string so that it can be joined with the + operator.
std::string text(std::string_view view) { return std::string(view); }

class Lines {
public:
    Lines(const HistoryTexts& t, std::vector<std::string>& out) : t_(t), out_(out) {}

    std::string quoted(const std::string& value) const { return text(t_.quoteOpen) + value + text(t_.quoteClose); }
    std::string change(const std::string& was, const std::string& is) const { return was + text(t_.arrow) + is; }
    std::string flag(bool yes) const { return text(yes ? t_.yes : t_.no); }

    void field(const std::string& label, const std::string& was, const std::string& is) {
        // Both values are quoted and joined by the language's arrow, for example "<label>:
        // <open>A<close><arrow><open>B<close>".
        if (was != is) out_.push_back(label + ": " + change(quoted(was), quoted(is)));
    }
    void field(const std::string& label, bool was, bool is) {
        if (was != is) out_.push_back(label + ": " + change(flag(was), flag(is)));
    }
    void classField(const std::string& label, std::optional<int> was, std::optional<int> is) {
        // Two empty optionals compare equal, so a class set in neither app gives no line.
        if (was != is) out_.push_back(label + ": " + change(appdata::classNumber(was), appdata::classNumber(is)));
    }

private:
    const HistoryTexts& t_;
    std::vector<std::string>& out_;
};

}  // namespace

std::vector<std::string> differences(const appdata::App& version, const appdata::App& now,
                                     catalogue::Language language) {
    const HistoryTexts& t = catalogue::historyTextsOf(language);
    std::vector<std::string> out;
    Lines lines(t, out);

    // Both apps' criteria are read at the slot's index, so each app must hold kKeyCount criteria
    // in key order.
    for (int i = 0; i < ui::kKeyCount; ++i) {
        const ui::Key key = ui::keyAt(i);
        const ui::SlotRole role = ui::roleOf(key);
        if (role == ui::SlotRole::Hidden) continue;
        const appdata::Criterion& was = version.criteria[i];
        const appdata::Criterion& is = now.criteria[i];
        std::vector<std::string> parts;
        // Only a free slot carries a question of the user's own; a catalogue slot's question is
        // fixed, so it is never compared.
        if (role == ui::SlotRole::Free && was.question != is.question)
            parts.push_back(text(t.question) + " " + lines.change(lines.quoted(was.question), lines.quoted(is.question)));
        if (was.weight != is.weight)
            parts.push_back(text(t.weight) + " " + lines.change(std::to_string(was.weight), std::to_string(is.weight)));
        if (was.rating != is.rating)
            parts.push_back(text(t.rating) + " " + lines.change(std::to_string(was.rating), std::to_string(is.rating)));
        if (parts.empty()) continue;
        // A free slot is named by the editor's question, or by the version's when the editor's is
        // empty; when both are empty, the question part is left out of the line.
        std::string question = role == ui::SlotRole::Free ? (is.question.empty() ? was.question : is.question)
                                                          : text(catalogue::question(key));
        std::string line = text(catalogue::category(key.category).tabCaption) + ": ";
        if (!question.empty()) line += question + ": ";
        // Joins the parts with commas, for example weight 40 → 80 and rating 10 → 30 give
        // "<weight> 40<arrow>80, <rating> 10<arrow>30".
        for (std::size_t p = 0; p < parts.size(); ++p) line += (p == 0 ? "" : ", ") + parts[p];
        out.push_back(std::move(line));
    }

    lines.field(text(t.appName), version.name, now.name);
    lines.field(text(t.content), version.content, now.content);
    lines.field(text(t.goals), version.goals, now.goals);
    // Each platform gives up to two lines, its runs flag and its link, both labelled with the
    // platform's name.
    for (int p = 0; p < ui::kPlatformCount; ++p) {
        const std::string platform = text(catalogue::platformName(p));
        lines.field(platform, version.platforms[p].runs, now.platforms[p].runs);
        lines.field(catalogue::formatted(t.link, {platform}), version.platforms[p].link, now.platforms[p].link);
    }
    lines.field(text(t.university), version.university, now.university);
    lines.field(text(t.kindergarten), version.kindergarten, now.kindergarten);
    lines.field(text(t.school), version.school, now.school);
    // The classes count only for an app of school classes.
    if (version.school || now.school) {
        lines.classField(text(t.classFrom), version.classFrom, now.classFrom);
        lines.classField(text(t.classTo), version.classTo, now.classTo);
    }
    return out;
}

}  // namespace history
