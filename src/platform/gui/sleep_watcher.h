#pragma once
// The login manager's word that the machine has woken from sleep: its PrepareForSleep(false) signal on
// the system bus (org.freedesktop.login1). Without a system bus nothing is heard, and the wall clock's
// jump is the only sign of a sleep.
#include <QDBusConnection>
#include <QObject>

#include <functional>

class SleepWatcher : public QObject {
    Q_OBJECT
public:
    // Listens on the system bus, or on `bus` where a test names one.
    explicit SleepWatcher(std::function<void()> woke, QObject* parent = nullptr);
    SleepWatcher(const QDBusConnection& bus, std::function<void()> woke, QObject* parent = nullptr);

private slots:
    void OnPrepareForSleep(bool sleeping);

private:
    std::function<void()> woke_;
};
