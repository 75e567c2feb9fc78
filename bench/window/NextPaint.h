#pragma once
// Waits for the end of a widget's next paint pass. Qt paints a window in one
// pass and hands it to the window's surface before control returns to the
// event loop: the paint event marks the pass, and a zero timer posted from
// it fires once the pass is over.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class NextPaint : public QObject {
public:
    explicit NextPaint(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint) {
            widget_.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { over_ = true; });
        }
        return false;
    }

    // Runs the event loop until the pass is over (at once if it already is).
    void wait() {
        while (!over_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    QWidget& widget_;
    bool over_ = false;
};
