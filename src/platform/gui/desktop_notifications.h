#pragma once
// The freedesktop notification service on the session bus: notifications with action buttons, and the
// service's answers (an action invoked, a notification closed). Only Available waits, for the bus itself;
// what the service says arrives later, the id of a notification with its reply. Without a session bus, or
// without a service on it, nothing is sent.
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

struct NotificationAction {
    QString key;   // what the service hands back when the action is invoked
    QString label; // the button's text
};

class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    // The key of the action the service invokes when the notification itself is clicked.
    static inline const QString kDefaultAction = QStringLiteral("default");

    // On the session bus (none when the session has no bus), or on `bus` where a test names one.
    explicit DesktopNotifications(QObject* parent = nullptr);
    DesktopNotifications(const QDBusConnection& bus, QObject* parent = nullptr);

    // True when a notification service runs on the bus (or the bus can start one).
    bool Available() const;
    // Asks for a notification; one with actions stays until the user answers it. `shown` gets its id once the
    // service has replied (0 when it refused). False when no service can take it.
    bool Show(const QString& summary, const QString& body, const QList<NotificationAction>& actions,
              std::function<void(quint32 id)> shown);
    // Takes a notification off the desktop.
    void Close(quint32 id);

    void SetActionHandler(std::function<void(quint32 id, const QString& key)> handler) {
        onAction_ = std::move(handler);
    }
    void SetClosedHandler(std::function<void(quint32 id)> handler) { onClosed_ = std::move(handler); }

private slots:
    void OnActionInvoked(quint32 id, const QString& key);
    void OnNotificationClosed(quint32 id, quint32 reason);

private:
    struct Notification {
        QString summary;
        QString body;
        QList<NotificationAction> actions;
        std::function<void(quint32)> shown;
    };
    void Subscribe();
    void Send(Notification notification);

    QDBusConnection bus_;
    std::function<void(quint32, const QString&)> onAction_;
    std::function<void(quint32)> onClosed_;
    std::optional<bool> markup_; // whether the service reads markup in the body, once it has said
};

// The session bus when the session has one, without letting the D-Bus library start a bus of its own.
bool SessionBusAvailable();
