/*
 * Turns an app and its evaluation inputs into a report and writes that report as HTML. appReportOf
 * gathers the general data, the overall value from score, each category's value with its criteria
 * weighted above 0, and the weak points. appReportHtml then appends the heading, general data,
 * overall value, category bars, weak points and criteria tables in that order, passing every text
 * through escaped. saveAppReport runs both after the user has chosen a file, then hands the HTML
 * to writeAndOpenPdf.
 */
#include "report/AppReport.h"

#include <cstdio>

#include "catalogue/Catalogue.h"
#include "catalogue/ReportTexts.h"
#include "evaluation/Score.h"
#include "evaluation/Summary.h"
#include "files/FileNames.h"

#include "report/Html.h"
#include "report/PdfFile.h"
#include "ui/Text.h"

namespace report {
namespace {

using catalogue::ReportTexts;

std::string str(std::string_view text) { return std::string(text); }
std::string esc(std::string_view text) { return escaped(text); }

// The question the editor shows for a criterion: the catalogue's, the one
// typed for a free criterion, none for a hidden slot.
std::string questionOf(const appdata::App& app, ui::Key key) {
    switch (ui::roleOf(key)) {
        case ui::SlotRole::Fixed: return str(catalogue::question(key));
        case ui::SlotRole::Free: return app.criteria[ui::indexOf(key)].question;
        case ui::SlotRole::Hidden: break;
    }
    return {};
}

// An ARGB colour as HTML writes it.
std::string htmlColour(evaluation::Color colour) {
    char text[8];
    // The mask drops the alpha byte and %06x keeps leading zeros, so 0xFF0000FF gives #0000ff; the
    // buffer holds '#', six digits and the terminator.
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text;
}

// Black on the light colours, white on the dark green, as readable as can be.
std::string textColourOn(evaluation::Color fill) { return fill == evaluation::kGreen ? "#ffffff" : "#000000"; }

// The non-breaking space keeps the number and its percent sign together on one line.
std::string percent(int value) { return std::to_string(value) + "&nbsp;%"; }

// A category's value as HTML: "62&nbsp;%", or "–".
std::string valueHtml(std::optional<int> value) {
    // Without a value, the escaped text that categoryValueText gives for no value is shown instead
    // of a number.
    return value ? percent(*value) : esc(evaluation::categoryValueText(value));
}

// A bar as long as the value, in its colour; an empty frame without value.
std::string bar(std::optional<int> value) {
    std::string html = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"1\" "
                       "style=\"border-color: #9a9a9a; border-style: solid;\"><tr>";
    // The value is the share of the bar's width: 62 gives a coloured cell of 62% and an empty one
    // of 38%. No value counts as 0 and leaves one empty cell of 100%, and 100 leaves no empty
    // cell.
    const int filled = value.value_or(0);
    if (filled > 0)
        html += "<td width=\"" + std::to_string(filled) + "%\" bgcolor=\"" +
                htmlColour(evaluation::valueColor(filled)) + "\">&nbsp;</td>";
    if (filled < 100) html += "<td width=\"" + std::to_string(100 - filled) + "%\">&nbsp;</td>";
    return html + "</tr></table>";
}

void generalData(std::string& html, const AppReport& r, const ReportTexts& t) {
    // The cell's HTML is passed in already escaped, so only the caption is escaped here.
    const auto row = [&](std::string_view caption, const std::string& cellHtml) {
        html += "<tr><td width=\"28%\"><b>" + esc(caption) + "</b></td><td>" + cellHtml + "</td></tr>";
    };
    // Empty content or goals show the language's text for nothing instead of an empty cell.
    const auto orNothing = [&](const std::string& text) { return text.empty() ? esc(t.nothing) : esc(text); };
    html += "<h2>" + esc(t.generalData) + "</h2>";
    html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">";
    row(t.content, orNothing(r.content));
    row(t.goals, orNothing(r.goals));
    std::string platforms;
    // One line per platform, with its name and yes or no; a link follows after a separator only
    // when one is set.
    for (const ReportPlatform& p : r.platforms) {
        if (!platforms.empty()) platforms += "<br>";
        platforms += esc(p.name) + ": " + esc(p.yes ? t.yes : t.no);
        if (!p.link.empty()) platforms += " \xE2\x80\x93 " + esc(p.link);
    }
    row(t.platforms, platforms);
    std::vector<std::string> suitable;
    // Ticked boxes are joined with commas in the order university, kindergarten, school. School
    // shows its range, for example classFrom 3 and classTo 6, between the texts classFrom and
    // classTo.
    if (r.university) suitable.push_back(esc(t.university));
    if (r.kindergarten) suitable.push_back(esc(t.kindergarten));
    if (r.school)
        suitable.push_back(esc(t.classFrom) + std::to_string(r.classFrom) + esc(t.classTo) + std::to_string(r.classTo));
    std::string suitability;
    for (const std::string& s : suitable) suitability += (suitability.empty() ? "" : ", ") + s;
    row(t.suitableFor, suitability.empty() ? esc(t.nothing) : suitability);
    html += "</table>";
}

void overallValue(std::string& html, const AppReport& r, const ReportTexts& t) {
    // The value picks the fill, and textColourOn picks a text colour that stays readable on that
    // fill.
    const evaluation::Color fill = evaluation::valueColor(r.value);
    html += "<h2>" + esc(t.overallValue) + "</h2>";
    html += "<table cellspacing=\"0\" cellpadding=\"6\"><tr><td bgcolor=\"" + htmlColour(fill) +
            "\"><span style=\"font-size: 16pt; font-weight: bold; color: " + textColourOn(fill) + ";\">" +
            percent(r.value) + "</span></td></tr></table>";
}

void categoryBars(std::string& html, const AppReport& r, const ReportTexts& t) {
    html += "<h2>" + esc(t.categories) + "</h2>";
    html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">";
    for (const ReportCategory& category : r.categories)
        html += "<tr><td width=\"24%\">" + esc(category.caption) + "</td><td width=\"64%\">" + bar(category.value) +
                "</td><td width=\"12%\" align=\"right\">" + valueHtml(category.value) + "</td></tr>";
    html += "</table>";
}

void weakPoints(std::string& html, const AppReport& r, const ReportTexts& t) {
    html += "<h2>" + esc(t.weakPoints) + "</h2>";
    if (r.weakPoints.empty()) {
        html += "<p>" + esc(t.noWeakPoints) + "</p>";
        return;
    }
    html += "<ul>";
    // Each weak point is red, like its row in the criteria tables below.
    for (const std::string& line : r.weakPoints) html += "<li><span style=\"color: #ff0000;\">" + esc(line) + "</span></li>";
    html += "</ul>";
}

void criteriaTables(std::string& html, const AppReport& r, const ReportTexts& t) {
    html += "<h2>" + esc(t.criteria) + "</h2>";
    for (const ReportCategory& category : r.categories) {
        html += "<h3>" + esc(category.caption) + " (" + valueHtml(category.value) + ")</h3>";
        // A category with no weighted criterion gets a line of text instead of an empty table.
        if (category.criteria.empty()) {
            html += "<p>" + esc(t.noneWeighted) + "</p>";
            continue;
        }
        html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
                "style=\"border-color: #9a9a9a; border-style: solid;\">";
        // The numbers' columns as narrow as their headings allow.
        html += "<tr><th align=\"left\">" + esc(t.question) + "</th><th align=\"right\" style=\"white-space: nowrap;\">" +
                esc(t.weight) + "</th><th align=\"right\" style=\"white-space: nowrap;\">" + esc(t.rating) +
                "</th></tr>";
        for (const ReportCriterion& c : category.criteria) {
            // A weak point's row in red, as the editor shows it.
            const std::string red = c.weak ? " color: #ff0000;" : "";
            // The question cell gets only the red style; the number cells add it to their nowrap
            // style.
            const std::string question = c.weak ? "<td style=\"color: #ff0000;\">" : "<td>";
            const std::string number = "<td align=\"right\" style=\"white-space: nowrap;" + red + "\">";
            html += "<tr>" + question + esc(c.question) + "</td>" + number + percent(c.weight) + "</td>" + number +
                    percent(c.rating) + "</td></tr>";
        }
        html += "</table>";
    }
}

}  // namespace

AppReport appReportOf(const appdata::App& app, const evaluation::AppInputs& inputs) {
    AppReport r;
    r.name = app.name;
    r.content = app.content;
    r.goals = app.goals;
    for (int p = 0; p < ui::kPlatformCount; ++p)
        r.platforms.push_back({str(catalogue::platformName(p)), app.platforms[p].runs, app.platforms[p].link});
    r.university = app.university;
    r.kindergarten = app.kindergarten;
    r.school = app.school;
    // Stored class values count from 0, so 0 gives class 1 and 12 gives class 13; an unset value
    // also gives class 1.
    r.classFrom = app.classFrom.value_or(0) + 1;
    r.classTo = app.classTo.value_or(0) + 1;

    // The overall value is computed from the inputs, not read from the app.
    r.value = evaluation::score(inputs).value;
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t) {
        ReportCategory& category = r.categories.emplace_back();
        category.caption = str(catalogue::category(t).tabCaption);
        category.value = evaluation::categoryValue(inputs, t);
        // Slots run from 1 to kSlotCount in each category; indexOf maps a category and slot to the
        // flat index shared by inputs and app.criteria.
        for (int k = 1; k <= ui::kSlotCount; ++k) {
            const int i = ui::indexOf({t, k});
            // Weighted as the values count it: the bar above 0.
            if (!(inputs[i].weight > 0)) continue;
            const appdata::Criterion& criterion = app.criteria[i];
            category.criteria.push_back({questionOf(app, {t, k}), criterion.weight, criterion.rating,
                                         evaluation::isWeak(criterion.weight, criterion.rating)});
        }
    }
    // This pass goes over every key in key order and tests the app's own weights and ratings; the
    // weight filter above does not apply here.
    for (int i = 0; i < ui::kKeyCount; ++i) {
        const ui::Key key = ui::keyAt(i);
        if (evaluation::isWeak(app.criteria[i].weight, app.criteria[i].rating))
            r.weakPoints.push_back(str(catalogue::category(key.category).tabCaption) + ": " + questionOf(app, key));
    }
    return r;
}

std::string reportDay(const std::tm& day, catalogue::Language language) {
    const ReportTexts& t = catalogue::reportTextsOf(language);
    const int month = day.tm_mon;
    char text[64];
    // Without month names in the language, or with tm_mon outside 0 to 11, the numeric form is
    // used: day 5, tm_mon 3, tm_year 125 gives 05.04.2025. The named form prints the day without a
    // leading zero and uses %.*s because a string_view has no terminator.
    if (t.months[0].empty() || month < 0 || month > 11)
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", day.tm_mday, month + 1, day.tm_year + 1900);
    else
        std::snprintf(text, sizeof text, "%d %.*s %04d", day.tm_mday, static_cast<int>(t.months[month].size()),
                      t.months[month].data(), day.tm_year + 1900);
    return text;
}

std::string appReportHtml(const AppReport& r, catalogue::Language language, const std::string& day) {
    const ReportTexts& t = catalogue::reportTextsOf(language);
    std::string html;
    // Reserves 32 KiB up front so the many appends below rarely reallocate.
    html.reserve(32 * 1024);
    // The page title is the report's title text followed directly by the escaped app name.
    html += "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + esc(t.title) + esc(r.name) +
            "</title><style>"
            "body { font-family: 'DejaVu Sans'; font-size: 10pt; }"
            "h1 { font-size: 18pt; }"
            "h2 { font-size: 13pt; margin-top: 16px; }"
            "h3 { font-size: 11pt; margin-top: 12px; }"
            "th { background-color: #e8e8e8; }"
            "</style></head><body>";
    html += "<h1>" + esc(t.title) + esc(r.name) + "</h1>";
    html += "<p>" + esc(t.date) + esc(day) + "</p>";
    generalData(html, r, t);
    overallValue(html, r, t);
    categoryBars(html, r, t);
    weakPoints(html, r, t);
    criteriaTables(html, r, t);
    html += "</body></html>";
    return html;
}

void saveAppReport(const appdata::App& app, const evaluation::AppInputs& inputs, ui::Platform& platform,
                   catalogue::Language language, const std::tm& today) {
    const ReportTexts& t = catalogue::reportTextsOf(language);
    // The chooser suggests the app's name with .pdf and offers only the PDF type.
    const std::optional<ui::ChosenFile> chosen =
        platform.chooseFileToSave(files::fileNameFor(app.name, ".pdf"), {str(t.pdfType)});
    if (!chosen) return;
    // withEnding adds .pdf to a name typed without it; today's date is formatted in the language
    // before the HTML is built.
    writeAndOpenPdf(platform, language, appReportHtml(appReportOf(app, inputs), language, reportDay(today, language)),
                    files::withEnding(chosen->path, ".pdf"));
}

}  // namespace report
