/*
 * Turns starting at log-in on or off by writing or removing one desktop entry, whose presence on
 * disk is the only state kept. The text comes from a template in which the escaped program path
 * replaces the command. String escapes must come after quoting, since they also double the
 * backslashes that quoting adds.
 */
#include "app/autostart_entry.h"

#include "app/autostart_template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The Exec line of the template, whose program is replaced by the one running.
const QString kExecLine = QStringLiteral("\nExec=tessarine ");

} // namespace

QString AutostartEntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/tessarine.desktop");
}

QString DesktopExecArgument(const QString& argument) {
    // Field codes start with "%": a literal one is doubled.
    QString text = argument;
    text.replace(u'%', QStringLiteral("%%"));
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted too, or it would vanish from the command.
    const bool quote = text.isEmpty() ||
                       std::any_of(text.begin(), text.end(), [](QChar c) { return kReserved.contains(c); });
    if (quote) {
        QString quoted;
        for (const QChar c : text) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        text = u'"' + quoted + u'"';
    }
    // The Exec value is a string of the entry: its own escapes come on top.
    QString value;
    // For example, a$b was quoted as "a\$b" and is stored as "a\\$b"; a literal backslash ends up
    // as four.
    for (const QChar c : text) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else
            value += c;
    }
    return value;
}

QString AutostartEntryText(const QString& program) {
    QString text = QString::fromUtf8(kAutostartTemplate);
    // The match includes the newline and the trailing blank, so both are put back; arguments after
    // them stay.
    text.replace(kExecLine, QStringLiteral("\nExec=") + DesktopExecArgument(program) + u' ');
    return text;
}

bool StartsWithDesktop() {
    return QFileInfo::exists(AutostartEntryPath());
}

bool SetStartWithDesktop(bool on, const QString& program) {
    const QString path = AutostartEntryPath();
    // An entry already absent counts as success.
    if (!on)
        return !QFileInfo::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The old entry stays until commit, which also returns false if the write failed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(AutostartEntryText(program).toUtf8());
    return file.commit();
}
