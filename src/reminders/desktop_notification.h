#pragma once
// A desktop notification through the freedesktop notification service on the session bus, for an alarm
// that comes due while the planner's window is minimised or behind others. Without a session bus nothing
// happens; the call never waits for an answer. The body is the event's own text, shown as written: escaped
// for a server that reads markup in it.
#include <QString>

#include <functional>

void NotifyDesktop(const QString& summary, const QString& body);

// Replaces the notification with a function (an empty function restores the session bus).
void SetDesktopNotifierForTesting(std::function<void(const QString& summary, const QString& body)> notifier);
