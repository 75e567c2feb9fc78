#pragma once
// The printable report of the app in the editor: its general data, the
// overall value and the category values in the list's colours, its weak
// points and, category by category, every weighted criterion. Built as an
// HTML document; the platform writes it as a PDF.

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "appdata/App.h"
#include "catalogue/Language.h"
#include "evaluation/Score.h"
#include "ui/Platform.h"

namespace report {

struct ReportCriterion {
    std::string question;
    int weight = 0;  // as the value labels show them
    int rating = 0;
    bool weak = false;
};

struct ReportCategory {
    std::string caption;       // the tab's caption
    std::optional<int> value;  // nothing when none of its criteria is weighted
    std::vector<ReportCriterion> criteria;  // those with a weight above 0, in key order
};

struct ReportPlatform {
    std::string name;
    bool yes = false;
    std::string link;
};

struct AppReport {
    std::string name;
    std::string content;
    std::string goals;
    std::vector<ReportPlatform> platforms;
    bool university = false;
    bool kindergarten = false;
    bool school = false;
    int classFrom = 1;  // class numbers, 1 to 13
    int classTo = 1;
    int value = 0;
    std::vector<ReportCategory> categories;
    std::vector<std::string> weakPoints;  // the lines of the weak-points box
};

// The report of an app whose criteria count as the inputs say (the editor's
// bars, which a stored app holds as whole numbers): the values by the rules
// of the overall value, the weak points by the warning rule on the app's
// shown weights and ratings.
AppReport appReportOf(const appdata::App& app, const evaluation::AppInputs& inputs);

// The day as the report shows it: 17.05.2025 in German, 17 May 2025 in English.
std::string reportDay(const std::tm& day, catalogue::Language language);

// The report as an HTML document that Qt's text document lays out on A4
// pages; every text from the user is escaped.
std::string appReportHtml(const AppReport& report, catalogue::Language language, const std::string& day);

// BERICHT, once the values are computed: asks for a file suggesting the
// app's name with ".pdf", writes the report there and hands the file to the
// desktop to open. A cancelled chooser does nothing more; nothing is stored.
void saveAppReport(const appdata::App& app, const evaluation::AppInputs& inputs, ui::Platform& platform,
                   catalogue::Language language, const std::tm& today);

}  // namespace report
