#include "desktop/TabWidget.h"

#include <QMouseEvent>

#include <algorithm>
#include <QTabBar>

namespace desktop {
namespace {

// Tabs of the designed size; a caption that needs more room widens its tab
// rather than being cut.
class FixedTabBar : public QTabBar {
public:
    FixedTabBar(QSize tabSize, QWidget* parent) : QTabBar(parent), tabSize_(tabSize) {}
    std::function<void(int)> onClick;

protected:
    QSize tabSizeHint(int index) const override {
        const int captionWidth = QTabBar::tabSizeHint(index).width();  // the caption with the style's margins
        return {std::max(tabSize_.width(), captionWidth), tabSize_.height()};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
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

TabWidget::TabWidget(QSize tabSize, QWidget* parent) : QTabWidget(parent) {
    auto* bar = new FixedTabBar(tabSize, this);
    bar->onClick = [this](int index) {
        if (onTabClick) onTabClick(index);
    };
    bar->setElideMode(Qt::ElideNone);
    bar->setExpanding(false);
    setTabBar(bar);
}

void TabWidget::setCaption(int index, const QString& caption) { setTabText(index, caption); }

}  // namespace desktop
