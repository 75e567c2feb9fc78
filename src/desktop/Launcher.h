#pragma once
// Handing a file to the desktop's program for it, and telling whether one
// took it. Qt's own way starts the desktop's opener and never hears that it
// found nothing to open the file with.

#include <QString>
#include <QStringList>

namespace desktop {

// Opens the file with the desktop's default program for its kind: through
// xdg-open where there is one (Linux), otherwise through Qt. False when
// nothing could open it.
bool openWithDesktop(const QString& path);

// Runs an opener (xdg-open, or a stand-in in tests) on the arguments and
// waits up to waitMs, the window painting meanwhile: false when it cannot be
// started or ends unsuccessfully within that time. An opener still running
// then has started a program for the file and waits for it; it is left to
// run, and counts as success.
bool launchOpener(const QString& program, const QStringList& arguments, int waitMs = 1500);

}  // namespace desktop
