// Writes the shipped supplements, their group icons and heading pictures into the given share folder:
//     make_supplements SHARE_FOLDER
#include "data/archive_error.h"
#include "supplements/shipped_files.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Drawing the artwork needs the GUI module, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_supplements SHARE_FOLDER\n");
        return 2;
    }
    try {
        shipped_supplements::WriteAll(args[1]);
    } catch (const FileError& e) {
        std::fprintf(stderr, "make_supplements: cannot write %s\n", qPrintable(e.Path()));
        return 1;
    }
    return 0;
}
