#include "app/Layout.h"

#include <algorithm>
#include <cmath>

#include "ui/FormDesign.h"

namespace app {

// The learning-goals column of the list needs a wide window.
static constexpr double kWideWindow = 1340;
static constexpr double kLearningGoalsWidth = 336;

// The comparison grid: the captions' column, then the three apps' columns
// sharing the rest of the grid's width (a little less, so that nothing
// scrolls sideways), each app's combo box above its column.
static constexpr double kCaptionColumn = 220;
static constexpr double kNarrowestAppColumn = 120;

static void layOutComparison(ui::Controls& c, double W) {
    const double gridWidth = W - 200;
    const double app = std::max(kNarrowestAppColumn, std::floor((gridWidth - kCaptionColumn - 4) / 3));
    c.TGridVergleich.setColWidth(0, kCaptionColumn);
    for (int k = 0; k < 3; ++k) {
        c.TGridVergleich.setColWidth(k + 1, app);
        c.comparedApp[k]->setBounds(c.TGridVergleich.x() + kCaptionColumn + k * app, 24, app - 8, 28);
    }
}

// The history: the grid of versions above, the differences below; the
// columns of moments and names of a fixed width, the app's name the rest.
static constexpr double kMomentColumn = 150;
static constexpr double kWhoColumn = 150;
static constexpr double kValueColumn = 60;

static void layOutHistory(ui::Controls& c, double W, double H) {
    const double width = std::max(0.0, W - 200);
    const double panel = std::max(0.0, H - 16);
    c.PanVerlauf.setBounds(8, 8, W - 16, H - 16);
    c.GBoxVerlauf.setBounds(8, 8, 160, H - 32);
    c.LabVerlaufTitel.setBounds(176, 16, width, 32);
    const double gridHeight = std::max(0.0, std::floor((panel - 56 - 16 - 8) * 0.45));
    c.TGridVerlauf.setBounds(176, 56, width, gridHeight);
    const double memoTop = 56 + gridHeight + 8;
    c.MemoVerlaufUnterschiede.setBounds(176, memoTop, width, std::max(0.0, panel - 16 - memoTop));
    const double name = std::max(kMomentColumn, width - kMomentColumn - kWhoColumn - kValueColumn - 4);
    const double history[] = {kMomentColumn, kWhoColumn, kValueColumn, name};
    for (int col = 0; col < 4; ++col) c.TGridVerlauf.setColWidth(col, history[col]);

    c.PanGeloescht.setBounds(8, 8, W - 16, H - 16);
    c.GBoxGeloescht.setBounds(8, 8, 160, H - 32);
    c.LabGelTitel.setBounds(176, 16, width, 32);
    c.TGridGeloescht.setBounds(176, 56, width, std::max(0.0, panel - 72));
    const double deleted[] = {name + kWhoColumn, kMomentColumn, kValueColumn};
    for (int col = 0; col < 3; ++col) c.TGridGeloescht.setColWidth(col, deleted[col]);
}

void groesseanpassen(ui::Controls& c) {
    const double W = c.form.clientWidth();
    const double H = c.form.clientHeight();

    c.PanMain.setBounds(8, 8, W - 16, H - 16);
    c.GBoxMain.setBounds(8, 8, 160, H - 32);
    c.ButMainENDE.setY(H - 72);
    c.ButMainFeedback.setY(H - 116);
    c.TGridMain.setBounds(176, 64, W - 200, H - 88);
    c.TGridMain.setColWidth(3, W >= kWideWindow ? kLearningGoalsWidth : 0);
    c.PanAppDet.setBounds(8, 8, W - 16, H - 16);
    c.GBoxAppDet.setBounds(8, 8, 160, H - 32);
    c.ButADloeschen.setY(H - 72);
    c.TConAD.setBounds(176, 16, W - 200, H - 40);
    for (int t = 1; t <= 10; ++t) {
        ui::GroupBox& box = *c.pageBox[t];
        box.setBounds(box.x(), box.y(), W - 212, H - 80);
    }

    // EXPORT 44 above FEEDBACK and IMPORT 44 above EXPORT; the comparison
    // screen fills the window as the list does.
    c.ButMainExport.setY(H - 160);
    c.ButMainImport.setY(H - 204);
    c.PanVergleich.setBounds(8, 8, W - 16, H - 16);
    c.GBoxVgl.setBounds(8, 8, 160, H - 32);
    c.TGridVergleich.setBounds(176, 64, W - 200, H - 88);
    layOutComparison(c, W);
    // DELETED at the right end above the list; an app's history and the
    // deleted apps fill the window as the list does.
    c.ButMainGeloescht.setX(W - 168);
    layOutHistory(c, W, H);
}

void fitStartPanel(ui::Controls& c, double x, double y) {
    const double W = c.form.clientWidth();
    const double H = c.form.clientHeight();
    ui::Panel& panel = c.PanStart;
    if (W < ui::kDesignClientWidth || H < ui::kDesignClientHeight) {
        x = std::max(0.0, std::min(x, W - panel.width()));
        y = std::max(0.0, std::min(y, H - panel.height()));
    }
    panel.setBounds(x, y, panel.width(), panel.height());
}

}  // namespace app
