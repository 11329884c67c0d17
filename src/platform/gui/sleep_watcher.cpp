/*
 * Turns login1's sleep signal into a call of the woke callback: both constructors end in the one
 * that subscribes, and the slot passes on just the signal that ends a sleep.
 */
#include "platform/gui/sleep_watcher.h"

#include <QFileInfo>

namespace {

// Only a system bus that is there: a missing one must not hold up the start.
QDBusConnection SystemBusOrNone() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS") ||
        QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket")))
        return QDBusConnection::systemBus();
    // No connection exists under this name, so the object reports itself unconnected and the
    // constructor subscribes to nothing.
    return QDBusConnection(QStringLiteral("tessarine-no-system-bus"));
}

} // namespace

SleepWatcher::SleepWatcher(std::function<void()> woke, QObject* parent)
    : SleepWatcher(SystemBusOrNone(), std::move(woke), parent) {}

SleepWatcher::SleepWatcher(const QDBusConnection& bus, std::function<void()> woke, QObject* parent)
    : QObject(parent), woke_(std::move(woke)) {
    if (!bus.isConnected())
        return;
    // connect() is not const, hence the copy; it refers to the same underlying connection.
    QDBusConnection(bus).connect(QStringLiteral("org.freedesktop.login1"),
                                 QStringLiteral("/org/freedesktop/login1"),
                                 QStringLiteral("org.freedesktop.login1.Manager"),
                                 QStringLiteral("PrepareForSleep"), this, SLOT(OnPrepareForSleep(bool)));
}

void SleepWatcher::OnPrepareForSleep(bool sleeping) {
    if (!sleeping && woke_)
        woke_();
}
