/*
 * Runs a private session bus on which one connection owns the login manager's name and another
 * does not, and checks that SleepWatcher calls its callback for a wake signal from the owner
 * alone.
 */
#include "platform/gui/sleep_watcher.h"
#include "support/session_bus.h"

#include <QDBusMessage>
#include <gtest/gtest.h>

namespace {

// The login manager on a private bus: it announces a sleep, then the wake; only the wake counts, and only
// from the login manager.
TEST(SleepWatcher, HearsTheLoginManagerAnnounceAWake) {
    SessionBus bus;
    ASSERT_TRUE(bus.IsUp());
    int wakes = 0;
    SleepWatcher watcher(bus.Bus(), [&] { ++wakes; });
    QDBusConnection impostor = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("impostor"));
    QDBusConnection login = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("login1"));
    ASSERT_TRUE(login.registerService(QStringLiteral("org.freedesktop.login1")));
    const auto announce = [](QDBusConnection& from, bool sleeping) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        from.send(signal);
    };
    // This is a wake announcement, but its sender does not own org.freedesktop.login1.
    announce(impostor, false);
    announce(login, true);
    // Both signals get time to arrive, so a count of zero means they were ignored and not merely
    // late.
    QTest::qWait(200);
    EXPECT_EQ(wakes, 0);
    announce(login, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wakes == 1; }, 5000));
    QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));
    QDBusConnection::disconnectFromBus(QStringLiteral("login1"));
}

} // namespace
