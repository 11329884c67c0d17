#include "app/command_line.h"
#include "app/tessarine_app.h"
#include "platform/translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Read once only for the toolkit the mode needs; every text it reports is made again below, once the
    // translations are installed.
    const CommandLine first = CommandLine::Parse(arguments);
    if (first.WantsHelp() || first.Mode().toolkit == Toolkit::Core) {
        QCoreApplication app(argc, argv);
        const auto translations = InstallProgramTranslations();
        if (first.WantsHelp()) {
            std::fputs(qPrintable(CommandLineHelp()), stdout);
            return 0;
        }
        return CommandLine::Parse(arguments).Run();
    }
    if (first.Mode().toolkit == Toolkit::Offscreen && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const auto translations = InstallProgramTranslations();
    SetApplicationIdentity();
    // The toolkit has taken its own options (-platform, -session) out of the arguments: read the rest.
    return CommandLine::Parse(QCoreApplication::arguments().mid(1)).Run();
}
