#pragma once
// Tabs of the model's size whose pages only the model switches.

#include <QSize>
#include <QString>
#include <QTabWidget>
#include <functional>

namespace desktop {

// The widget of a tab control, with tabs of the size the model gives. A click
// on a tab is the model's to handle: it selects the page through the model,
// and the widget follows, so that Qt never switches pages behind its back.
class TabWidget : public QTabWidget {
public:
    TabWidget(QSize tabSize, QWidget* parent);
    std::function<void(int index)> onTabClick;
    // Sets a tab's caption; a caption wider than its tab widens the tab.
    void setCaption(int index, const QString& caption);
};

}  // namespace desktop
