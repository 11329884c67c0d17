// What the command-line modes print of outside text: controls escaped, line breaks only where kept.
#include "data/terminal_text.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

TEST(TerminalTextTest, ControlsAreEscapedAndLineBreaksOnlyInOneLine) {
    const struct {
        const char* name;
        QString in, text, line;
    } rows[] = {
        {"plain", "Dentist", "Dentist", "Dentist"},
        {"line break", "a\nb", "a\nb", "a\\x0Ab"},
        {"carriage return", "a\r\nb", "a\\x0D\nb", "a\\x0D\\x0Ab"},
        {"escape", "\x1b[2J", "\\x1B[2J", "\\x1B[2J"},
        {"C1 control", QString(QChar(0x9B)) + "2J", "\\x9B2J", "\\x9B2J"},
        {"direction mark", QString(QChar(0x202E)) + "txt", "\\u202Etxt", "\\u202Etxt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TerminalText(row.in).toStdString(), row.text.toStdString());
        EXPECT_EQ(TerminalLine(row.in).toStdString(), row.line.toStdString());
        // Escaping twice changes nothing, so a report may be given text escaped already.
        EXPECT_EQ(TerminalText(row.line).toStdString(), row.line.toStdString());
    }
}

TEST(TerminalTextTest, AnErrorReportIsOnePrefixedLineWithItsControlsEscaped) {
    QString written;
    QTextStream err(&written);
    ReportError(err, QStringLiteral("cannot read \"\x1b[2J\"\nsee --help"));
    ReportError(err, TerminalLine(QStringLiteral("one\nline")));
    err.flush();
    EXPECT_EQ(written.toStdString(), "tessarine: cannot read \"\\x1B[2J\"\nsee --help\n"
                                     "tessarine: one\\x0Aline\n");
}

} // namespace
