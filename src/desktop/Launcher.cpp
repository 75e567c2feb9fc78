#include "desktop/Launcher.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace desktop {

bool launchOpener(const QString& program, const QStringList& arguments, int waitMs) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());

    bool ended = false;
    bool failed = false;
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, [&](int code, QProcess::ExitStatus status) {
        ended = true;
        failed = status != QProcess::NormalExit || code != 0;
        loop.quit();
    });
    QObject::connect(process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        ended = true;
        failed = true;
        loop.quit();
    });
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    process->start();
    // The window paints meanwhile; the user's input waits.
    if (!ended) loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();

    if (ended) {
        process->deleteLater();
        return !failed;
    }
    QObject::disconnect(process, nullptr, &loop, nullptr);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

bool openWithDesktop(const QString& path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // xdg-open says by its exit code whether it found a program.
    const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
    if (!xdgOpen.isEmpty()) return launchOpener(xdgOpen, {path});
#endif
    // Elsewhere, and where no xdg-open is, Qt's way (the Windows shell, or
    // a browser it finds) reports whether it could hand the file over.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace desktop
