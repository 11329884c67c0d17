/*
 * Downloads the subscribed calendars one after another and keeps the last readable body of each in
 * memory. Start fills the queue pending_, FetchNext sends one request, and Finished stores the
 * body and calls FetchNext again, until an empty queue ends the round and Updated is emitted if
 * changed_ was set. The fully encoded URL text ties the parts together: it is what the settings
 * hold, the key of the kept calendars and what a finished reply is matched by. MergeInto parses
 * the kept bytes anew each time it is called.
 */
#include "sync/subscriptions.h"

#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/icalendar.h"
#include "data/import_result.h"
#include "platform/setting_entries.h"
#include "sync/dav_transport.h"

#include <QNetworkReply>
#include <QTimeZone>

namespace {

constexpr int kMaxRedirects = 5;

} // namespace

bool IsSubscribableUrl(const QUrl& url) {
    // A URL carrying a user name or password is refused. Redirect targets pass through this same
    // check.
    return IsAllowedServerUrl(url) && url.userInfo().isEmpty();
}

QStringList SubscriptionUrls() {
    QStringList urls;
    // A space can separate the URLs because SetSubscriptionUrls writes them fully encoded, which
    // leaves no bare space inside one.
    for (const QString& text : Settings::Read(Settings::kSubscriptionUrls).split(u' ', Qt::SkipEmptyParts)) {
        if (IsSubscribableUrl(QUrl(text, QUrl::StrictMode)) && !urls.contains(text))
            urls.append(text);
    }
    return urls;
}

void SetSubscriptionUrls(const QStringList& urls) {
    QStringList kept;
    for (const QString& text : urls) {
        const QUrl url(text.trimmed(), QUrl::StrictMode);
        const QString written = url.toString(QUrl::FullyEncoded);
        // Duplicates are found in the encoded form, so two spellings that encode alike are kept
        // once, at the place of the first.
        if (IsSubscribableUrl(url) && !kept.contains(written))
            kept.append(written);
    }
    Settings::Write(Settings::kSubscriptionUrls, kept.join(u' '));
}

SubscribedCalendars& SubscribedCalendars::Shared() {
    static SubscribedCalendars shared;
    return shared;
}

bool SubscribedCalendars::KeepOnly(const QStringList& urls) {
    bool removed = false;
    for (auto it = calendars_.begin(); it != calendars_.end();) {
        if (urls.contains(it.key())) {
            ++it;
        } else {
            // erase gives the iterator after the removed entry, so only the other branch steps
            // forward.
            it = calendars_.erase(it);
            removed = true;
        }
    }
    return removed;
}

const QByteArray* SubscribedCalendars::Find(const QString& url) const {
    const auto it = calendars_.constFind(url);
    // The pointer leads into the hash: use it before the next Set or KeepOnly.
    return it == calendars_.cend() ? nullptr : &*it;
}

void SubscribedCalendars::MergeInto(DiaryStore& diary) const {
    for (auto it = calendars_.cbegin(); it != calendars_.cend(); ++it) {
        std::optional<ImportResult> result =
            ReadUndamaged([&] { return ReadICalendar(*it, QTimeZone::systemTimeZone(), it.key()); });
        if (!result)
            continue; // it was read once when fetched: only a change of the time zone can fail it now
        for (const auto& item : result->diary)
            static_cast<CDiaryEvent&>(*item).SetTransient(true);
        diary.InsertAll(std::move(result->diary));
    }
}

SubscriptionRefresher::SubscriptionRefresher(QObject* parent, int timeoutMs)
    : QObject(parent), timeoutMs_(timeoutMs) {
    // With this policy a redirect waits until redirectAllowed is emitted, which lets FetchNext
    // check the target first.
    network_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    connect(&timer_, &QTimer::timeout, this, &SubscriptionRefresher::Start);
}

void SubscriptionRefresher::Start() {
    const QStringList urls = SubscriptionUrls();
    // A calendar dropped here already counts as a change, so Updated follows even when no fetch
    // brings anything new.
    changed_ = SubscribedCalendars::Shared().KeepOnly(urls);
    pending_ = urls;
    timer_.start(Settings::Read(Settings::kSubscriptionHours) * 3600 * 1000);
    // With a request still running, its Finished goes on with the new queue; fetching here as well
    // would put two requests in flight and overwrite reply_.
    if (!reply_)
        FetchNext();
}

void SubscriptionRefresher::FetchNext() {
    if (pending_.isEmpty()) {
        if (changed_)
            emit Updated();
        changed_ = false;
        return;
    }
    QNetworkRequest request(QUrl(pending_.takeFirst()));
    request.setTransferTimeout(timeoutMs_);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::redirected, reply_, [reply = reply_](const QUrl& target) {
        if (IsSubscribableUrl(target))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply_, &QNetworkReply::downloadProgress, reply_, [reply = reply_](qint64 received, qint64) {
        // Counts the bytes that arrived, whatever length the server announced.
        if (received > qint64(kMaxCalendarFileSize))
            reply->abort();
    });
    connect(reply_, &QNetworkReply::finished, this, &SubscriptionRefresher::Finished);
}

void SubscriptionRefresher::Finished() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    // The request keeps the URL first asked for; the reply's own URL would be the redirect's
    // target, which is no key here.
    const QString url = reply->request().url().toString(QUrl::FullyEncoded);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The settings are read again because the URL may have been unsubscribed while its fetch ran.
    if (reply->error() == QNetworkReply::NoError && status == 200 && SubscriptionUrls().contains(url)) {
        const QByteArray body = reply->readAll();
        // Only a calendar that reads replaces the one fetched before.
        const bool readable =
            ReadUndamaged([&] { return ReadICalendar(body, QTimeZone::systemTimeZone(), url); }).has_value();
        const QByteArray* before = SubscribedCalendars::Shared().Find(url);
        if (readable && (!before || *before != body)) {
            SubscribedCalendars::Shared().Set(url, body);
            changed_ = true;
        }
    }
    FetchNext();
}
