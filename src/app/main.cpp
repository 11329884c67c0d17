#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

const char* const kUsage =
    "Usage: tessarine [FILE]\n"
    "Zemrik Tessarine, a personal planner.\n"
    "\n"
    "  FILE        the planner file (.zmt) to open\n"
    "  --help      show this text and exit\n";

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fputs("The planner window is not built yet; see --help.\n", stderr);
    return 0;
}
