#include "desktop/TabWidget.h"

#include <QMouseEvent>
#include <QProxyStyle>
#include <QTabBar>

namespace desktop {
namespace {

// Room beside a tab's caption, both sides together.
constexpr int kTabPadding = 8;

// Narrow tabs need their width for the caption rather than for padding.
class TabBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return kTabPadding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

class FixedTabBar : public QTabBar {
public:
    FixedTabBar(QSize tabSize, QWidget* parent) : QTabBar(parent), tabSize_(tabSize) {}
    std::function<void(int)> onClick;

protected:
    QSize tabSizeHint(int) const override { return tabSize_; }
    QSize minimumTabSizeHint(int) const override { return tabSize_; }
    void mousePressEvent(QMouseEvent* event) override {
        const int index = tabAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && index >= 0 && onClick) {
            onClick(index);
            return;
        }
        QTabBar::mousePressEvent(event);
    }

private:
    QSize tabSize_;
};

}  // namespace

TabWidget::TabWidget(QSize tabSize, QWidget* parent) : QTabWidget(parent), tabSize_(tabSize) {
    auto* bar = new FixedTabBar(tabSize, this);
    bar->onClick = [this](int index) {
        if (onTabClick) onTabClick(index);
    };
    bar->setElideMode(Qt::ElideRight);
    auto* style = new TabBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    setTabBar(bar);
}

void TabWidget::setCaption(int index, const QString& caption) {
    setTabText(index, caption);
    fitCaptions();
}

void TabWidget::fitCaptions() {
    // Smaller than this the captions are hard to read; what still does not
    // fit is elided, with the whole caption as the tab's tip.
    constexpr double kSmallestPointSize = 8;
    QFont font = this->font();
    auto fits = [&] {
        const QFontMetrics metrics(font);
        for (int i = 0; i < count(); ++i)
            if (metrics.horizontalAdvance(tabText(i)) > tabSize_.width() - kTabPadding) return false;
        return true;
    };
    while (!fits() && font.pointSizeF() - 0.5 >= kSmallestPointSize) font.setPointSizeF(font.pointSizeF() - 0.5);
    if (tabBar()->font() != font) tabBar()->setFont(font);
    for (int i = 0; i < count(); ++i) setTabToolTip(i, tabText(i));
}

}  // namespace desktop
