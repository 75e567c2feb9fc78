// What the window costs: the program's start-up up to its first painted
// frame against a plain Qt window of the same widgets, and the program's
// memory with a full list. Run through bench/window/measure.sh, which counts
// instructions with callgrind; on its own:
//
//   window_bench program FOLDER   start the program on FOLDER, stop after the first frame
//   window_bench plain FOLDER     the plain window, stopped the same way
//   window_bench kinds            the widgets of each kind in both windows
//   window_bench seed FOLDER      FOLDER/appbewertung.db with 499 apps and their tables
//   window_bench memory FOLDER    start on FOLDER, click START, print the peak memory
//
// FOLDER plays the executable's folder (logo/logo.png is shown from there).
// Both windows run on Qt's offscreen platform.
//
// The first frame: Qt paints a window in one pass, the window itself first
// and then every visible widget inside it, and hands the pass to the
// window's surface before control returns to the event loop. The first paint
// event of the window marks that pass; a zero timer posted from it fires once
// the pass is over, and that is where the measurement stops. The process
// then ends at once, so that no tear-down is counted.

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "NextPaint.h"
#include "PlainWindow.h"
#include "app/main.h"
#include "SeedApps.h"
#include "desktop/Program.h"
#include "storage/AppRecord.h"

namespace {

constexpr int kApps = 499;

// Everything after the QApplication up to the first frame; callgrind counts
// this function alone in its second run (--toggle-collect). The window is
// left alive: the process ends right after.
[[gnu::noinline]] void untilFirstFrame(bool program, const std::string& folder) {
    QWidget* window;
    if (program) {
        auto* started = new desktop::Program(folder);
        window = &started->window();
        NextPaint first(*window);
        if (!started->start()) return;
        first.wait();
    } else {
        window = plain::build(QString::fromStdString(folder));
        NextPaint first(*window);
        if (QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
        window->showMaximized();
        first.wait();
    }
}

// 499 apps, each with its 90 weights and ratings and its 18 questions.
void seed(const std::string& folder) { seedApps(folder + "appbewertung.db", kApps); }

// Starts the program, clicks START and waits for the list's first paint.
int memory(const std::string& folder) {
    desktop::Program program(folder);
    NextPaint first(program.window());
    if (!program.start()) return 1;
    first.wait();
    auto* start = program.window().findChild<QPushButton*>("ButStartSTART");
    auto* list = program.window().findChild<QTableView*>("TGridMain");
    if (!start || !list) return 1;
    NextPaint listShown(*list->viewport());
    start->click();
    listShown.wait();
    if (list->model()->rowCount() != kApps) {
        std::fprintf(stderr, "the list shows %d apps, not %d\n", list->model()->rowCount(), kApps);
        return 1;
    }
    program.window().repaint();  // the whole window once more, the full list included
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory after START with %d apps: %ld KiB\n", kApps, usage.ru_maxrss);
    return 0;
}

// The program's controls by kind, against the plain window's widgets.
int kinds() {
    desktop::QtPlatform platform("/nowhere/");
    app::TForm1 form1(platform);
    std::map<std::string, int> model;
    for (const ui::Control* control : form1.form.controls()) ++model[ui::kindName(control->kind())];
    const std::map<std::string, int> window = plain::kinds();
    bool same = model == window;
    int total = 0;
    for (const auto& [kind, count] : model) {
        const auto it = window.find(kind);
        std::printf("%-12s %5d %5d\n", kind.c_str(), count, it == window.end() ? 0 : it->second);
        total += count;
    }
    std::printf("%-12s %5d\n", "all", total);
    if (!same) std::printf("the plain window differs\n");
    return same ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program|plain|memory|seed FOLDER, or kinds\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    std::string folder = argc > 2 ? argv[2] : "";
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (mode == "seed") {
        seed(folder);
        return 0;
    }
    QApplication application(argc, argv);
    if (mode == "kinds") return kinds();
    if (mode == "memory") return memory(folder);
    if (mode != "program" && mode != "plain") return 2;
    untilFirstFrame(mode == "program", folder);
    std::fflush(stdout);
    _exit(0);
}
