// Writes the shipped diary themes and national holiday sets into the given share folder:
//     make_content SHARE_FOLDER
#include "content_rules/content_files.h"
#include "data/archive_error.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_content SHARE_FOLDER\n");
        return 2;
    }
    try {
        content_files::WriteAll(args[1]);
    } catch (const FileError& e) {
        std::fprintf(stderr, "make_content: cannot write %s\n", qPrintable(e.Path()));
        return 1;
    }
    return 0;
}
