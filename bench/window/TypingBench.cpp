// What a keystroke in the list's search field costs in the window: from the
// key press to the end of the paint pass that shows the searched list. Run
// through measure.sh beside this file; on its own:
//
//   typing_bench FOLDER    FOLDER/appbewertung.db with the 499 apps (window_bench seed)
//
// It starts the program on FOLDER, clicks START, and types into the search
// field as a user does: words that narrow the list, backspaces that widen
// it again. Each keystroke is a key press and release sent to the field;
// the time runs until the paint pass that follows it is over (the first
// paint of the list when its rows changed, else of the field, and a zero
// timer posted from it, as in WindowBench.cpp). It prints every keystroke's
// time (its median over five rounds), then the median and the slowest of
// them, and exits non-zero when the slowest takes more than a frame at 60 Hz.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "NextPaint.h"
#include "desktop/Program.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;

// Lets everything pending happen, so that the next keystroke starts idle.
void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void press(QWidget& target, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &up);
}

struct Keystroke {
    int key;
    QString text;
};

// Words that narrow the list step by step, and backspaces that widen it
// again: "inhalt 35", "app 27", "ios" (no app), each typed and erased.
std::vector<Keystroke> script() {
    std::vector<Keystroke> keys;
    const auto type = [&](const QString& text) {
        for (QChar ch : text) keys.push_back({ch == ' ' ? int(Qt::Key_Space) : int(ch.toUpper().unicode()), ch});
    };
    const auto erase = [&](int count) {
        for (int i = 0; i < count; ++i) keys.push_back({Qt::Key_Backspace, QString()});
    };
    for (const QString& word : {QString("inhalt 35"), QString("app 27"), QString("ios")}) {
        type(word);
        erase(static_cast<int>(word.size()));
    }
    return keys;
}

int run(const std::string& folder) {
    desktop::Program program(folder);
    QWidget& window = program.window();
    NextPaint shown(window);
    if (!program.start()) return 1;
    shown.wait();
    auto* start = window.findChild<QPushButton*>("ButStartSTART");
    auto* list = window.findChild<QTableView*>("TGridMain");
    auto* search = window.findChild<QLineEdit*>("EditMainSuche");
    if (!start || !list || !search) return 1;
    NextPaint listShown(*list->viewport());
    start->click();
    listShown.wait();
    if (list->model()->rowCount() != 499) {
        std::fprintf(stderr, "the list shows %d apps, not 499\n", list->model()->rowCount());
        return 1;
    }
    search->setFocus(Qt::MouseFocusReason);
    settle();
    std::printf("window %dx%d, list of %d apps, %d rows visible\n", window.width(), window.height(),
                list->model()->rowCount(), list->viewport()->height() / std::max(1, list->rowHeight(0)));

    const ui::Grid& grid = program.form1().c.TGridMain;
    // The script once to warm the caches, then kRounds times measured; each
    // keystroke's time is its median over the rounds, so that a moment in
    // which another program had the processor does not count as the
    // window's.
    constexpr int kRounds = 5;
    const std::vector<Keystroke> keys = script();
    std::vector<std::vector<double>> measured(keys.size());
    std::vector<std::string> texts(keys.size());
    std::vector<std::size_t> counts(keys.size());
    for (int round = 0; round <= kRounds; ++round) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::vector<int> before = grid.shownRows();
            QElapsedTimer timer;
            timer.start();
            press(*search, keys[i].key, keys[i].text);
            const bool rowsChanged = grid.shownRows() != before;
            NextPaint painted(rowsChanged ? *list->viewport() : static_cast<QWidget&>(*search));
            painted.wait();
            if (round > 0) measured[i].push_back(timer.nsecsElapsed() / 1e6);
            texts[i] = search->text().toStdString();
            counts[i] = grid.shownRows().size();
            settle();
        }
    }
    std::vector<double> times;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::sort(measured[i].begin(), measured[i].end());
        times.push_back(measured[i][measured[i].size() / 2]);
        std::printf("  \"%s\": %3zu apps shown, %6.2f ms\n", texts[i].c_str(), counts[i], times.back());
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double slowest = sorted.back();
    std::printf("keystroke to painted list: median %.2f ms, slowest %.2f ms (target: every one within a frame, %.1f ms: %s)\n",
                median, slowest, kFrameMs, slowest <= kFrameMs ? "met" : "MISSED");
    return slowest <= kFrameMs ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    if (folder.back() != '/') folder += '/';
    QApplication application(argc, argv);
    return run(folder);
}
