// The program: the form model, shown in its Qt window.
#include <QApplication>

#include "desktop/Program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    desktop::Program program;
    if (!program.start()) return 0;
    return application.exec();
}
