#pragma once
// A real CalDAV server for the sync tests: Radicale (or xandikos, when TESSARINE_DAV_SERVER=xandikos) on
// 127.0.0.1 on a free port, with its own storage folder, started for a test and stopped after it.
// Radicale checks a user and password; xandikos serves without them. The phone (tests/sync/phone.py,
// python3-caldav) is the independent client that works on the same calendars.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class DavServer {
public:
    DavServer();
    ~DavServer();

    // Starts the server (again on the same port and storage after Stop); false when it did not come up.
    bool Start();
    // Stops it at once (a server that goes away in the middle of a sync) or for good.
    void Stop();
    bool IsXandikos() const { return xandikos_; }

    QUrl Root() const;
    const QString& User() const { return user_; }
    const QString& Password() const { return password_; }

    // The phone's commands (see phone.py); returns its standard output, or a null string on failure.
    QString Phone(const QStringList& arguments, const QByteArray& input = {}) const;
    // Several commands in one run of the phone, each a list of words.
    bool PhoneBatch(const QList<QStringList>& commands) const;
    // Makes a calendar named `name` and returns its URL.
    QUrl MakeCalendar(const QString& name) const;
    // Makes an address book named `name` and returns its URL.
    QUrl MakeAddressBook(const QString& name) const;
    // The "UID<tab>SUMMARY" lines of the calendar at `url`, or the "UID<tab>FN" lines of the address book.
    QStringList List(const QUrl& url, bool cards = false) const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    bool xandikos_ = false;
    QString user_ = QStringLiteral("phone");
    QString password_ = QStringLiteral("s3cret pass");
};
