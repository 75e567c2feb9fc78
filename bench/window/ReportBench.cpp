// The report of an app with every criterion weighted, written as a PDF the
// way the window writes it (Qt's PDF writer, offscreen), against its target
// of 300 ms; and building its HTML alone.
//
//   build/bench/window/report_bench
//
// The app is rated in a form of the program itself; nothing is shown.

#include <benchmark/benchmark.h>

#include <chrono>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "app/main.h"
#include "desktop/QtPlatform.h"
#include "editing/EditorApp.h"
#include "evaluation/routinen.h"
#include "files/WholeFile.h"
#include "report/AppReport.h"
#include "ui/UserActions.h"

namespace {

// A folder with the program's files, the form started in German and a new
// app with every criterion weighted, a third of them weak points.
struct RatedApp {
    QTemporaryDir folder;
    desktop::QtPlatform platform{(folder.path() + "/").toStdString()};
    app::TForm1 form{platform};

    RatedApp() {
        std::ofstream((folder.path() + "/lang.txt").toStdString()) << "0\n";
        form.create();
        ui::Controls& c = form.c;
        ui::user::click(c.ButStartSTART);
        ui::user::click(c.ButMainNEU);
        ui::user::type(c.EditADT101, "Rechenrallye");
        ui::user::type(c.EditADT102, "Addition und Subtraktion bis 100");
        ui::user::type(c.EditADT103, "Kopfrechnen, Zahlvorstellung");
        int n = 0;
        for (ui::Criterion& criterion : c.criteria) {
            if (criterion.role == ui::SlotRole::Hidden) continue;
            if (criterion.role == ui::SlotRole::Free)
                ui::user::type(*criterion.questionEdit, "Eigene Frage: Gibt es eine Ansicht für die Eltern?");
            ++n;
            ui::user::slide(*criterion.weightBar, n % 3 == 0 ? 90.0f : 50.0f);
            ui::user::slide(*criterion.ratingBar, n % 3 == 0 ? 10.0f : 70.0f);
        }
        ui::user::click(c.TabItem01);
    }
    std::string html() const {
        std::tm day{};
        day.tm_year = 125;
        day.tm_mon = 4;
        day.tm_mday = 7;
        return report::appReportHtml(report::appReportOf(editing::editorApp(form.c), evaluation::editorInputs(form.c)),
                                     catalogue::Language::German,
                                     report::reportDay(day, catalogue::Language::German));
    }
};

RatedApp& ratedApp() {
    static RatedApp app;
    return app;
}

void reportHtml(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ratedApp().html());
}

void reportPdf(benchmark::State& state) {
    RatedApp& app = ratedApp();
    const std::string path = (app.folder.path() + "/Rechenrallye.pdf").toStdString();
    for (auto _ : state) {
        if (files::writeWhole(path, app.platform.pdfOf(app.html()))) state.SkipWithError("the PDF was not written");
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(QFile(QString::fromStdString(path)).size());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The first report of a run also loads the fonts: what the user waits
    // for the first time.
    {
        RatedApp& app = ratedApp();
        const std::string html = app.html();
        const auto start = std::chrono::steady_clock::now();
        if (files::writeWhole((app.folder.path() + "/first.pdf").toStdString(), app.platform.pdfOf(html)))
            return 1;
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("first report_pdf of the run: %.1f ms\n", took.count());
    }
    benchmark::RegisterBenchmark("report_html", reportHtml)->Unit(benchmark::kMillisecond)->Repetitions(10)
        ->ReportAggregatesOnly(true)->UseRealTime();
    benchmark::RegisterBenchmark("report_pdf", reportPdf)->Unit(benchmark::kMillisecond)->Repetitions(10)
        ->ReportAggregatesOnly(true)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nreport_pdf target: under 300 ms (the median above)\n");
    return 0;
}
