#pragma once
// Runs the built program as the user runs it, in a process of its own with its own home, settings folder and
// runtime folder under `dir`, without a display.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

struct ProgramResult {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// The program's private runtime folder, where a running copy would listen for files.
inline QString ProgramRuntimeFolder(const QDir& dir) {
    const QString folder = dir.filePath("runtime");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// The settings file the program reads under `dir`.
inline QString ProgramSettingsFile(const QDir& dir) {
    return dir.filePath("config/Zemrik International/Zemrik Tessarine.conf");
}

// The built program.
inline QString ProgramBinary() {
    return QStringLiteral(TESSARINE_BINARY_DIR "/bin/tessarine");
}

// The environment with the program's home, settings and runtime folders under `dir`, without a display.
inline QProcessEnvironment ProgramEnvironment(const QDir& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", ProgramRuntimeFolder(dir));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Runs `command` (a program and its arguments) with the program's home, settings and runtime folders under
// `dir` (in `workingFolder` when given); a run that has not ended within `seconds` is killed.
inline ProgramResult RunCommand(const QDir& dir, const QStringList& command, int seconds,
                                const QString& workingFolder = {}) {
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment(dir));
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(command.value(0), command.mid(1));
    ProgramResult result;
    result.finished = process.waitForFinished(seconds * 1000);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// Runs the program with `arguments` as RunCommand runs a command.
inline ProgramResult RunProgram(const QDir& dir, const QStringList& arguments, int seconds = 60,
                                const QString& workingFolder = {}) {
    return RunCommand(dir, QStringList{ProgramBinary()} + arguments, seconds, workingFolder);
}
