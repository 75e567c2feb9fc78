/*
 * Builds, from plain Qt widgets, a window laid out like the program's: a start screen, the list,
 * an editor with ten tabs and the comparison. Each screen is a panel at fixed pixel positions, and
 * all but the start screen are hidden. Builder's add makes each widget, places it and counts it in
 * made under a kind name. build returns the finished window to its caller, and kinds builds the
 * same tree on a temporary window and keeps only the counts.
 */
#include "PlainWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

namespace plain {
namespace {

// Makes the widgets and counts them by kind.
class Builder {
public:
    // Counts per kind name, kept in name order by std::map.
    std::map<std::string, int> made;

    // The parent takes the widget in Qt's parent-child ownership, so nothing is deleted here. kind
    // is a free name, not the Qt class: a QLabel with a picture counts as "image".
    template <class W>
    W* add(const char* kind, QWidget* parent, int x, int y, int w, int h) {
        auto* widget = new W(parent);
        widget->setGeometry(x, y, w, h);
        ++made[kind];
        return widget;
    }
    QFrame* panel(QWidget* parent, int x, int y, int w, int h) {
        auto* frame = add<QFrame>("panel", parent, x, y, w, h);
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        return frame;
    }
    QGroupBox* groupBox(QWidget* parent, int x, int y, int w, int h, const QString& title = {}) {
        auto* box = add<QGroupBox>("group box", parent, x, y, w, h);
        box->setTitle(title);
        return box;
    }
    QPushButton* button(QWidget* parent, int x, int y, int w, int h, const QString& text = {}) {
        auto* button = add<QPushButton>("button", parent, x, y, w, h);
        button->setText(text);
        return button;
    }
    QLabel* label(QWidget* parent, int x, int y, int w, int h, const QString& text = {}, double points = 0) {
        auto* label = add<QLabel>("label", parent, x, y, w, h);
        label->setText(text);
        if (points > 0) {
            QFont font = label->font();
            font.setPointSizeF(points);
            label->setFont(font);
        }
        return label;
    }
    QLineEdit* edit(QWidget* parent, int x, int y, int w, int h, int maxLength = 0) {
        auto* edit = add<QLineEdit>("edit", parent, x, y, w, h);
        if (maxLength > 0) edit->setMaxLength(maxLength);
        return edit;
    }
    QComboBox* combo(QWidget* parent, int x, int y, int w, int h, const QStringList& items, int current) {
        auto* combo = add<QComboBox>("combo box", parent, x, y, w, h);
        combo->addItems(items);
        combo->setCurrentIndex(current);
        return combo;
    }
    QSlider* slider(QWidget* parent, int x, int y, int w, int h) {
        auto* slider = add<QSlider>("track bar", parent, x, y, w, h);
        slider->setOrientation(Qt::Horizontal);
        // Every slider has the range 0 to 10000.
        slider->setRange(0, 10000);
        return slider;
    }
    QProgressBar* meter(QWidget* parent, int x, int y, int w, int h) {
        auto* bar = add<QProgressBar>("meter", parent, x, y, w, h);
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        return bar;
    }
    // The model belongs to the view. Rows are selected whole, cells cannot be edited and row
    // numbers are hidden; the default size is 49 rows of 22 columns.
    QTableView* grid(QWidget* parent, int x, int y, int w, int h, int rows = 49, int columns = 22) {
        auto* view = add<QTableView>("grid", parent, x, y, w, h);
        view->setModel(new QStandardItemModel(rows, columns, view));
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->hide();
        return view;
    }
    // The page is made without a parent and addTab reparents it; it is counted here because it
    // does not go through add.
    QWidget* tabPage(QTabWidget* tabs) {
        auto* page = new QWidget;
        tabs->addTab(page, QString());
        ++made["tab page"];
        return page;
    }

    void startScreen(QWidget* window, const QString& pictureFolder) {
        QFrame* pan = panel(window, 498, 211, 750, 624);
        QLabel* logo = add<QLabel>("image", pan, 6, 4, 737, 193);
        logo->setScaledContents(true);
        // A missing file gives a null pixmap and an empty image; kinds passes an empty folder, so
        // the path is relative.
        logo->setPixmap(QPixmap(pictureFolder + "logo/logo.png"));
        combo(pan, 592, 12, 145, 28, {"Deutsch", "English"}, 1);
        auto* memo = add<QPlainTextEdit>("memo", pan, 6, 203, 737, 313);
        QFont font = memo->font();
        font.setPointSizeF(11);
        memo->setFont(font);
        memo->setReadOnly(true);
        QStringList lines;
        // Twenty-two numbered lines that fill the memo.
        for (int i = 0; i < 22; ++i)
            lines << "A line of about the length of the lines of the text about the program, line "
                  << QString::number(i);
        memo->setPlainText(lines.join('\n'));
        button(pan, 300, 524, 40, 24, "Here");
        label(pan, 335, 524, 320, 24, "you will find the tutorial.");
        button(pan, 6, 568, 145, 49, "BEGIN");
        button(pan, 599, 568, 145, 49, "END");
    }

    void listScreen(QWidget* window) {
        QFrame* pan = panel(window, 8, 8, 1280, 805);
        // Hidden, so that only the start screen shows at first.
        pan->hide();
        QGroupBox* menu = groupBox(pan, 8, 8, 160, 789, "Main Menu");
        button(menu, 8, 24, 144, 36);
        add<QCheckBox>("check box", menu, 8, 68, 144, 24);
        groupBox(menu, 0, 100, 160, 240, "Filter")->hide();
        button(menu, 8, 705, 144, 36, "FEEDBACK");
        button(menu, 8, 749, 144, 36);
        grid(pan, 176, 64, 1096, 733);
        grid(pan, 184, 72, 561, 425)->hide();
        button(menu, 8, 348, 144, 36, "VERGLEICH");
        button(menu, 8, 617, 144, 36, "IMPORT");
        button(menu, 8, 661, 144, 36, "EXPORT");
        edit(pan, 176, 26, 300, 28)->setPlaceholderText("Suchen …");
    }

    void comparisonScreen(QWidget* window) {
        QFrame* pan = panel(window, 8, 8, 1280, 805);
        pan->hide();
        QGroupBox* menu = groupBox(pan, 8, 8, 160, 789, "Vergleich");
        button(menu, 8, 24, 144, 36, "ZURÜCK");
        button(menu, 8, 68, 144, 36, "BERICHT");
        // Three choices 292 px apart, at x 396, 688 and 980.
        for (int i = 0; i < 3; ++i) combo(pan, 396 + 292 * i, 24, 284, 28, {"–"}, 0);
        grid(pan, 176, 64, 1096, 733, 13, 4);
    }

    void generalPage(QWidget* page) {
        QGroupBox* box = groupBox(page, 6, 0, 1084, 741);
        label(panel(box, 8, 8, 1068, 32), 8, 0, 680, 32, {}, 16);
        // Three rows 40 px apart, each edit holding at most 50 characters.
        for (int row = 0; row < 3; ++row) {
            label(panel(box, 8, 48 + 40 * row, 250, 32), 8, 0, 234, 32);
            edit(box, 266, 51 + 40 * row, 420, 26, 50);
        }
        label(panel(box, 8, 176, 250, 32), 8, 0, 234, 32);
        label(panel(box, 410, 176, 276, 32), 8, 0, 260, 32);
        // Five platform rows from y 216 down to 376, each with two radio buttons and an edit of up
        // to 90 characters.
        for (int p = 0; p < 5; ++p) {
            const int y = 216 + 40 * p;
            label(panel(box, 8, y, 250, 32), 8, 0, 234, 32);
            add<QRadioButton>("radio button", box, 266, y + 4, 64, 24);
            add<QRadioButton>("radio button", box, 334, y + 4, 70, 24);
            edit(box, 410, y + 3, 276, 26, 90);
        }
        QFrame* result = panel(box, 700, 48, 368, 72);
        label(result, 12, 16, 120, 40, "Ergebnis:", 13);
        label(result, 136, 16, 64, 40, "0", 13)->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        label(result, 204, 16, 30, 40, "%", 13);
        QFrame* suitable = panel(box, 700, 136, 368, 180);
        label(suitable, 12, 8, 340, 24);
        for (int i = 0; i < 3; ++i) add<QCheckBox>("check box", suitable, 12, 40 + 32 * i, 220, 24);
        QStringList classes;
        for (int i = 1; i <= 13; ++i) classes << QString::number(i);
        label(suitable, 12, 140, 40, 24);
        combo(suitable, 56, 138, 80, 28, classes, 0);
        label(suitable, 150, 140, 40, 24);
        combo(suitable, 194, 138, 80, 28, classes, 0);
        // Hidden, and at the same position as the weak points box below.
        QGroupBox* state = groupBox(box, 700, 330, 200, 120);
        state->hide();
        for (int i = 0; i < 3; ++i) label(state, 8, 20 + 30 * i, 180, 24, "0");
        // The categories and the weak points.
        QGroupBox* categories = groupBox(box, 8, 420, 678, 306, "Kategorien");
        // Nine category rows 30 px apart: a name, a meter and its value.
        for (int t = 0; t < 9; ++t) {
            label(categories, 10, 26 + 30 * t, 150, 24, "Kategorie");
            meter(categories, 166, 31 + 30 * t, 430, 14);
            label(categories, 604, 26 + 30 * t, 60, 24, "–")->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        }
        QGroupBox* weak = groupBox(box, 700, 330, 368, 396, "Schwachstellen");
        add<QPlainTextEdit>("memo", weak, 8, 24, 352, 364)->setReadOnly(true);
    }

    // A category: nine fixed or free criteria and their rows, as the
    // catalogue has them: slots 1 to 8 carry a question, slots 9 and 10 an
    // edit for a free question, slot 9 of categories 4, 7 and 8 both.
    void categoryPage(QWidget* page, int category) {
        QGroupBox* box = groupBox(page, 6, 0, 1084, 741);
        label(panel(box, 8, 8, 794, 32), 8, 0, 780, 32, {}, 16);
        for (int slot = 1; slot <= 10; ++slot) {
            // Rows 64 px apart, so slot 10 sits at y 624.
            QFrame* row = panel(box, 8, 48 + 64 * (slot - 1), 794, 60);
            // Category 4, slot 9 gives true; category 5, slot 9 gives false; slot 10 is never a
            // question.
            const bool question = slot <= 8 || (slot == 9 && (category == 4 || category == 7 || category == 8));
            if (question) {
                QLabel* text = label(row, 4, 0, 784, 35);
                text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
                text->setWordWrap(true);
            }
            // Slots 9 and 10 get an edit: 17 px wide and hidden under a question, 777 px wide when
            // there is none.
            if (slot >= 9) {
                QLineEdit* free = edit(row, 4, 4, question ? 17 : 777, 25);
                if (question) free->hide();
            }
            // Every row ends with two labelled sliders, each with its value label.
            label(row, 4, 36, 76, 22);
            label(row, 80, 36, 25, 22, "100")->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            label(row, 107, 36, 14, 22);
            slider(row, 124, 36, 273, 22);
            label(row, 403, 36, 72, 22);
            label(row, 477, 36, 25, 22, "100")->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            label(row, 503, 36, 14, 22);
            slider(row, 519, 36, 273, 22);
        }
    }

    void editor(QWidget* window) {
        QFrame* pan = panel(window, 8, 8, 1280, 805);
        pan->hide();
        QGroupBox* menu = groupBox(pan, 8, 8, 160, 789, "App-Details");
        button(menu, 8, 24, 144, 36);
        button(menu, 8, 68, 144, 36);
        button(menu, 8, 749, 144, 36, "LÖSCHEN");
        button(menu, 8, 112, 144, 36, "BERICHT");
        button(menu, 8, 156, 144, 36, "EXPORT");
        auto* tabs = add<QTabWidget>("tab control", pan, 176, 16, 1096, 781);
        // Tab 1 is the general page and tabs 2 to 10 the categories, so category numbers run from
        // 2 to 10.
        for (int t = 1; t <= 10; ++t) {
            QWidget* page = tabPage(tabs);
            if (t == 1)
                generalPage(page);
            else
                categoryPage(page, t);
        }
        // Opens on the second tab, the first category.
        tabs->setCurrentIndex(1);
    }
};

}  // namespace

// The caller owns the returned window and its widgets.
QWidget* build(const QString& pictureFolder) {
    auto* window = new QWidget;
    window->setWindowTitle("AppBewertung");
    window->resize(1296, 821);
    Builder builder;
    // Qt draws later siblings over earlier ones, so the screens stack in this order.
    builder.startScreen(window, pictureFolder);
    builder.listScreen(window);
    builder.editor(window);
    builder.comparisonScreen(window);
    return window;
}

// The window lives on the stack and is deleted with all its children on return, so only the counts
// remain. Like any widget code, this needs a QApplication to exist.
std::map<std::string, int> kinds() {
    QWidget window;
    Builder builder;
    builder.startScreen(&window, QString());
    builder.listScreen(&window);
    builder.editor(&window);
    builder.comparisonScreen(&window);
    return builder.made;
}

}  // namespace plain
