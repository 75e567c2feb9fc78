// What the first page's categories and weak points add to berechnung: the
// refresh on an app with every criterion weighted and many weak points,
// whose lines change every time.
//
//   build/bench/appbewertung_bench --benchmark_filter=summary

#include <benchmark/benchmark.h>

#include "Cases.h"
#include "Library.h"
#include "evaluation/Score.h"
#include "evaluation/Summary.h"
#include "evaluation/routinen.h"

namespace {

// Every criterion weighted, every other one a weak point.
void weighEverything(app::TForm1& f) {
    int n = 0;
    for (ui::Criterion& c : f.c.criteria) {
        if (c.questionEdit) c.questionEdit->setText("Gibt es eine Ansicht für die Eltern?");
        c.weightBar->setValue(n % 2 == 0 ? 90.0f : 40.0f);
        c.ratingBar->setValue(static_cast<float>(n % 2 == 0 ? 10 : 70));
        ++n;
    }
}

void summaryRefresh(benchmark::State& state) {
    app::TForm1& f = library().form();
    weighEverything(f);
    ui::TrackBar& rating = *f.c.criterion({2, 1}).ratingBar;
    bool weak = false;
    for (auto _ : state) {
        state.PauseTiming();
        // A weak point comes or goes, and Basis's value with it.
        weak = !weak;
        rating.setValue(weak ? 10.0f : 60.0f);
        const evaluation::AppInputs inputs = evaluation::editorInputs(f.c);
        state.ResumeTiming();
        evaluation::refreshSummary(f.c, inputs);
    }
    if (f.c.MemoADT1Schwach.lines().size() < 40) state.SkipWithError("fewer weak points than weighed");
}

// The whole of berechnung, the refresh included, for comparison.
void berechnungWithRefresh(benchmark::State& state) {
    app::TForm1& f = library().form();
    weighEverything(f);
    for (auto _ : state) evaluation::berechnung(f.c);
}

const int added[] = {
    addCase({"summary_refresh", summaryRefresh, 10, {}, "target: under 0.05 ms"}),
    addCase({"berechnung_with_refresh", berechnungWithRefresh, 10}),
};

}  // namespace
