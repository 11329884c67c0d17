#pragma once
// A planner document, a calendar or an address book on a real server, and syncs between them; the phone
// works on the same collection in between.
#include "dav_server.h"

#include "data/address.h"
#include "data/address_store.h"
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/tessarine_doc.h"
#include "datetime/time_value.h"
#include "resources/strings.h"
#include "sync/address_book_sync.h"
#include "sync/calendar_sync.h"

#include <gtest/gtest.h>

#include <functional>

// Passes each request to a real transport; a test may change what happens before or after one.
class SteeredTransport : public DavTransport {
public:
    explicit SteeredTransport(DavTransport& real) : real_(real) {}
    // Called before each request with its number (from 1); may change the answer by setting `reply`
    // (the request is then not sent).
    std::function<void(int n, const DavRequest& request, std::optional<DavReply>& reply)> before;
    int Sent() const { return sent_; }

    DavReply Send(const DavRequest& request) override {
        std::optional<DavReply> reply;
        ++sent_;
        if (before)
            before(sent_, request, reply);
        return reply ? *reply : real_.Send(request);
    }

private:
    DavTransport& real_;
    int sent_ = 0;
};

// What a test syncs: the diary with a calendar, or the addresses with an address book.
enum class SyncKind { Calendar, AddressBook };

inline void PrintTo(SyncKind kind, std::ostream* out) {
    *out << (kind == SyncKind::Calendar ? "Calendar" : "AddressBook");
}

class SyncFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Start());
        calendar_ = server_.MakeCalendar(QStringLiteral("diary"));
        ASSERT_TRUE(calendar_.isValid() && !calendar_.isEmpty());
    }

    // One sync through `steer` (when given); false with the failure in `failure_` when it failed.
    bool Sync(const std::function<void(SteeredTransport&)>& steer = {}, int timeoutMs = 10000) {
        NetworkTransport network(server_.Root(), server_.User(), server_.Password(), timeoutMs);
        SteeredTransport transport(network);
        if (steer)
            steer(transport);
        failure_.clear();
        report_ = SyncReport{};
        const bool ok =
            kind_ == SyncKind::Calendar
                ? CalendarSync(transport, calendar_, QTimeZone::utc()).Run(doc_, state_, report_, failure_)
                : AddressBookSync(transport, calendar_).Run(doc_, state_, report_, failure_);
        requests_ = transport.Sent();
        return ok;
    }

    CDiaryEvent* AddHere(const QString& text, int day) {
        DiaryEventFields fields;
        fields.description = text;
        fields.date = MakeTime(day, 3, 2027);
        return static_cast<CDiaryEvent*>(doc_.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr)));
    }
    CDiaryEvent* FindHere(const QString& firstLine) const {
        for (int i = 0; i < doc_.Diary().size(); ++i) {
            if (doc_.Diary().EventAt(i)->Description().section(u'\n', 0, 0) == firstLine)
                return doc_.Diary().EventAt(i);
        }
        return nullptr;
    }
    // Syncs the addresses with a new address book from now on.
    void UseAddressBook(const QString& name) {
        kind_ = SyncKind::AddressBook;
        calendar_ = server_.MakeAddressBook(name);
        ASSERT_TRUE(calendar_.isValid() && !calendar_.isEmpty());
    }
    // A new collection of the kind synced.
    QUrl MakeCollection(const QString& name) const {
        return kind_ == SyncKind::Calendar ? server_.MakeCalendar(name) : server_.MakeAddressBook(name);
    }
    // The first lines of the diary's events, or the names of the addresses, sorted.
    QStringList Here() const {
        QStringList lines;
        if (kind_ == SyncKind::AddressBook) {
            for (int i = 0; i < doc_.Addresses().size(); ++i)
                lines.append(doc_.Addresses().AddressAt(i)->DisplayName());
        }
        for (int i = 0; kind_ == SyncKind::Calendar && i < doc_.Diary().size(); ++i)
            lines.append(doc_.Diary().EventAt(i)->Description().section(u'\n', 0, 0));
        lines.sort();
        return lines;
    }
    // The summaries or names the phone sees, sorted.
    QStringList There() const {
        QStringList summaries;
        for (const QString& row : server_.List(calendar_, kind_ == SyncKind::AddressBook))
            summaries.append(row.section(u'\t', 1));
        summaries.sort();
        return summaries;
    }
    // The phone's words for adding, editing or deleting the entry `uid` in the collection synced.
    QStringList PhoneWords(const char* verb, const QString& uid, const QString& text = {}) const {
        const bool cards = kind_ == SyncKind::AddressBook;
        QStringList words{QString::fromLatin1(verb) + (cards ? "-card" : ""), calendar_.toString(), uid};
        if (!text.isEmpty())
            words.append(text);
        if (!cards && qstrcmp(verb, "add") == 0)
            words.append("20270310");
        return words;
    }
    void PhoneAdd(const QString& uid, const QString& summary, const QString& extra = {}) {
        QStringList args = PhoneWords("add", uid, summary);
        if (!extra.isEmpty())
            args.append(extra);
        ASSERT_FALSE(server_.Phone(args).isNull());
    }
    void PhoneEdit(const QString& uid, const QString& summary) {
        ASSERT_FALSE(server_.Phone(PhoneWords("edit", uid, summary)).isNull());
    }
    void PhoneDelete(const QString& uid) { ASSERT_FALSE(server_.Phone(PhoneWords("delete", uid)).isNull()); }

    // The entry named `text` here, of the kind synced: added, renamed, removed.
    void AddEntryHere(const QString& text) {
        if (kind_ == SyncKind::Calendar) {
            AddHere(text, 11);
            return;
        }
        AddressFields fields;
        fields.texts[AddressFields::FirstName] = text;
        doc_.Addresses().Insert(std::make_unique<CAddress>(fields));
    }
    CItem* FindEntryHere(const QString& text) const {
        if (kind_ == SyncKind::Calendar)
            return FindHere(text);
        for (int i = 0; i < doc_.Addresses().size(); ++i) {
            if (doc_.Addresses().AddressAt(i)->DisplayName() == text)
                return doc_.Addresses().AddressAt(i);
        }
        return nullptr;
    }
    void RenameHere(const QString& text, const QString& to) {
        CItem* entry = FindEntryHere(text);
        ASSERT_TRUE(entry) << text.toStdString();
        if (kind_ == SyncKind::Calendar) {
            static_cast<CDiaryEvent*>(entry)->SetDescription(to);
            return;
        }
        AddressFields fields = static_cast<CAddress*>(entry)->Fields();
        fields.texts[AddressFields::FirstName] = to;
        auto renamed = std::make_unique<CAddress>(fields);
        renamed->SetUid(entry->Uid());
        doc_.Addresses().Replace(entry, std::move(renamed));
    }
    void RemoveHere(const QString& text) {
        CItem* entry = FindEntryHere(text);
        ASSERT_TRUE(entry) << text.toStdString();
        (kind_ == SyncKind::Calendar ? static_cast<ItemStore&>(doc_.Diary()) : doc_.Addresses())
            .Remove(entry);
    }
    void ClearHere() {
        doc_.Diary().Clear();
        doc_.Addresses().Clear();
    }
    // How our version of an entry changed on both sides is named: a diary event says so in its first line,
    // an address in its notes.
    QString Marked(const QString& text) const {
        return kind_ == SyncKind::Calendar ? LoadString(StringId::SyncConflictCopy).arg(text) : text;
    }
    // The UID of the diary's event with the first line `text`.
    QString UidOf(const QString& text) const {
        const CDiaryEvent* event = FindHere(text);
        return event ? QString::fromUtf8(event->Uid()) : QString();
    }

    DavServer server_;
    SyncKind kind_ = SyncKind::Calendar;
    QUrl calendar_; // the collection synced: a calendar, or an address book
    CTessarineDoc doc_;
    CollectionState state_;
    SyncReport report_;
    QString failure_;
    int requests_ = 0;
};

// The same test for both kinds: INSTANTIATE_TEST_SUITE_P(BothKinds, T, kBothKinds, KindName).
class SyncKindTest : public SyncFixture, public ::testing::WithParamInterface<SyncKind> {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        if (GetParam() == SyncKind::AddressBook)
            UseAddressBook(QStringLiteral("contacts"));
    }
};

inline const auto kBothKinds = ::testing::Values(SyncKind::Calendar, SyncKind::AddressBook);

inline std::string KindName(const ::testing::TestParamInfo<SyncKind>& info) {
    return info.param == SyncKind::Calendar ? "Calendar" : "AddressBook";
}

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
