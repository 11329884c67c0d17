#pragma once
// Read-only calendar subscriptions: iCalendar files at https URLs (a holiday, school or sports calendar),
// fetched now and again and shown in the Diary as theme entries are: never saved into the planner, never
// sent anywhere. The URLs and the hours between fetches are settings; what was fetched last is kept in
// memory for every document the program shows.
#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QTimer>

class DiaryStore;

// The subscribed URLs, and a new list of them (checked: see IsSubscribableUrl).
QStringList SubscriptionUrls();
void SetSubscriptionUrls(const QStringList& urls);
// Whether `url` may be subscribed to: https, or plain http only to this machine.
bool IsSubscribableUrl(const QUrl& url);

// The calendars last fetched, by URL.
class SubscribedCalendars {
public:
    // The program's one set, which every document's Diary shows.
    static SubscribedCalendars& Shared();

    void Set(const QString& url, QByteArray calendar) { calendars_.insert(url, std::move(calendar)); }
    // Keeps only the calendars of `urls`; true when any went.
    bool KeepOnly(const QStringList& urls);
    const QByteArray* Find(const QString& url) const;
    // Inserts the events of every calendar kept as theme entries (transient) into `diary`.
    void MergeInto(DiaryStore& diary) const;

private:
    QHash<QString, QByteArray> calendars_;
};

// Fetches the subscribed calendars into SubscribedCalendars::Shared() when started and then every few
// hours, one request at a time, without waiting for them. A fetch that fails keeps what was fetched
// before. No password goes with it; TLS errors are never ignored; a redirect is followed only to a URL
// that may be subscribed to.
class SubscriptionRefresher : public QObject {
    Q_OBJECT
public:
    explicit SubscriptionRefresher(QObject* parent = nullptr, int timeoutMs = 30000);

    // Reads the settings again, fetches every calendar now and starts the timer.
    void Start();
    bool IsFetching() const { return !pending_.isEmpty() || reply_; }

signals:
    // After a round of fetches that changed what the Diary shows.
    void Updated();

private:
    void FetchNext();
    void Finished();

    QNetworkAccessManager network_;
    QTimer timer_;
    QStringList pending_;
    QNetworkReply* reply_ = nullptr;
    bool changed_ = false;
    int timeoutMs_;
};
