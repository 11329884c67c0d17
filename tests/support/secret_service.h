#pragma once
// A real Secret Service for the tests: GNOME Keyring on a private session bus, its login keyring made and
// unlocked with a test password in a folder of its own. The process's session bus becomes that one, so it
// is started once per test program, before anything talks to a session bus, and ends with the program.
#include "session_bus.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

class SecretService {
public:
    // The one service of this test program; false when it did not come up.
    static bool Start() {
        static const std::unique_ptr<SecretService> service = std::make_unique<SecretService>();
        return service->up_;
    }

    SecretService() {
        if (!bus_.IsUp() || !home_.isValid())
            return;
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.Address().toUtf8());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString run = home_.filePath(QStringLiteral("run"));
        QDir().mkpath(run);
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        keyring_.setProcessEnvironment(env);
        keyring_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        keyring_.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"),
                        QStringLiteral("--foreground")});
        if (!keyring_.waitForStarted(10000))
            return;
        keyring_.write("test keyring password");
        keyring_.closeWriteChannel();
        up_ = QTest::qWaitFor(
            [&] {
                return bus_.Bus()
                    .interface()
                    ->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))
                    .value();
            },
            10000);
    }
    ~SecretService() {
        keyring_.kill();
        keyring_.waitForFinished();
    }
    SecretService(const SecretService&) = delete;
    SecretService& operator=(const SecretService&) = delete;

private:
    SessionBus bus_;
    QTemporaryDir home_;
    QProcess keyring_;
    bool up_ = false;
};
