// The command-line modes run as the user runs them: the built program in a process of its own, with its
// own settings folder. They show no window, wait for no one, report errors on standard error with a
// non-zero exit, and leave the user's settings file as it was.
#include "app/empty_planner.h"
#include "app/program_run.h"
#include "support/test_fifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(SettingsFile().section(u'/', 0, -2)));
    }

    QString SettingsFile() const { return ProgramSettingsFile(QDir(dir_.path())); }

    QString MakePlanner(const QString& name) const { return WriteEmptyPlanner(dir_.filePath(name)); }

    static QString WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    using Result = ProgramResult;
    Result Run(const QStringList& arguments, int seconds = 60) const {
        return RunProgram(QDir(dir_.path()), arguments, seconds);
    }

    QTemporaryDir dir_;
};

TEST_F(CommandLineTest, ARenderOfAFileThatCannotBeOpenedReportsItAndExits) {
    const QString damaged =
        WriteFile(dir_.filePath("damaged.zmt"), "not the bytes of a planner at all, only some text");
    const QString picture = dir_.filePath("out.png");
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {dir_.filePath("missing.zmt"), "Cannot find this file."},
        {damaged, "Unexpected file format."},
        {dir_.path(), "is a folder, not a file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Result result = Run({"--render", picture, c.file}, 30);
        EXPECT_TRUE(result.finished) << "the render waited";
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(picture));
    }
}

TEST_F(CommandLineTest, CommandsThatOnlyShowSomethingLeaveTheSettingsFileAsItWas) {
    const QString last = MakePlanner("Last.zmt");
    const QString other = MakePlanner("Other.zmt");
    const QString picture = dir_.filePath("out.png");
    const QByteArray settings = "[Settings]\nLastUsedFile=" + last.toUtf8() + "\n";
    const QStringList runs[] = {
        {"--render", picture},
        {"--render", picture, other},
        {"--render", picture, "--section", "Tasks", other},
        {"--agenda", other},
        {"--agenda", last, "--days", "30"},
    };
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        WriteFile(SettingsFile(), settings);
        const Result result = Run(arguments);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(ReadFile(SettingsFile()), settings);
        // Nor is a settings file made where there was none.
        QFile::remove(SettingsFile());
        EXPECT_EQ(Run(arguments).exitCode, 0);
        EXPECT_FALSE(QFile::exists(SettingsFile()));
    }
}

TEST_F(CommandLineTest, AnAgendaOfANamedPipeIsRefusedAtOnce) {
    const TestFifo fifo(dir_.filePath("pipe.zmt"));
    ASSERT_TRUE(fifo.IsValid());
    Result result;
    EXPECT_TRUE(fifo.ReturnsAtOnce([&] { result = Run({"--agenda", fifo.Path()}); }));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("it is a device, a pipe or a socket")) << result.err.toStdString();
}

} // namespace
