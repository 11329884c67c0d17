#include "app/command_line.h"
#include "app/tessarine_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = CommandLine::Parse(arguments);
    if (line.WantsHelp()) {
        std::fputs(qPrintable(CommandLineHelp()), stdout);
        return 0;
    }
    if (line.Mode().toolkit == Toolkit::Core) {
        QCoreApplication app(argc, argv);
        return line.Run();
    }
    if (line.Mode().toolkit == Toolkit::Offscreen && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    SetApplicationIdentity();
    // The toolkit has taken its own options (-platform, -session) out of the arguments: read the rest.
    return CommandLine::Parse(QCoreApplication::arguments().mid(1)).Run();
}
