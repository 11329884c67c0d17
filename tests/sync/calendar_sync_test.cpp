// Two-way sync of the diary with a real CalDAV server, the phone working on the same calendar.
#include "sync_fixture.h"

#include "data/task.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using CalendarSyncTest = SyncFixture;

// An entry with more than the planner holds is shown, but a change here never replaces the server's copy.
TEST_F(CalendarSyncTest, EntryThePlannerCannotHoldIsNeverWrittenBack) {
    PhoneAdd("meeting-1", "Board meeting", "ATTENDEE;CN=Ann:mailto:ann@example.org");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    ASSERT_TRUE(FindHere("Board meeting"));
    FindHere("Board meeting")->SetDescription("Board meeting moved");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.readOnly, QStringList{"Board meeting moved"});
    const QString onServer = server_.Phone({"get", calendar_.toString(), "meeting-1"});
    EXPECT_TRUE(onServer.contains("ATTENDEE")) << onServer.toStdString();
    EXPECT_TRUE(onServer.contains("SUMMARY:Board meeting\n")) << onServer.toStdString();
}

// A series with a moved occurrence, which the planner holds as single events: one resource on the server
// still, unchanged by syncs, and not deleted there when an occurrence is deleted here.
TEST_F(CalendarSyncTest, SeriesThePlannerCannotRepeatStaysOneResource) {
    QTemporaryDir dir;
    QFile file(dir.filePath("series.ics"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//Calendar 1.0//EN\r\n"
        "BEGIN:VEVENT\r\nUID:series-1\r\nDTSTAMP:20270101T090000Z\r\nSUMMARY:Yoga\r\n"
        "DTSTART;VALUE=DATE:20270104\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:series-1\r\nDTSTAMP:20270101T090000Z\r\nRECURRENCE-ID;VALUE=DATE:20270111\r\n"
        "SUMMARY:Yoga moved\r\nDTSTART;VALUE=DATE:20270112\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    file.close();
    ASSERT_FALSE(server_.Phone({"add-file", calendar_.toString(), file.fileName()}).isNull());
    const QStringList onServer = server_.List(calendar_);
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(Here(), QStringList({"Yoga", "Yoga", "Yoga moved"}));
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.Summary(), "Sent 0 new, 0 changed, 0 deleted; received 0 new, 0 changed, 0 deleted.");
    doc_.Diary().Remove(FindHere("Yoga moved"));
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.sentNew + report_.sentChanged + report_.sentDeleted, 0);
    EXPECT_EQ(server_.List(calendar_), onServer);
}

// Records without a UID get one at their first sync, and keep it.
TEST_F(CalendarSyncTest, RecordTypedHereKeepsTheUidItIsSentWith) {
    CDiaryEvent* event = AddHere("Haircut", 20);
    ASSERT_TRUE(event->Uid().isEmpty());
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    const QByteArray uid = event->Uid();
    ASSERT_FALSE(uid.isEmpty());
    event->SetDescription("Haircut at ten");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(event->Uid(), uid);
    EXPECT_EQ(server_.List(calendar_), QStringList{QString::fromUtf8(uid) + "\tHaircut at ten"});
}

// Without sync-collection (refused as servers that lack it refuse it), or with a token the server no
// longer knows, the whole listing of ETags carries the same changes and deletes.
TEST_F(CalendarSyncTest, ListsByEtagsWithoutSyncCollection) {
    const int refusals[] = {0, 400, 403, 405, 501};
    for (const int refusal : refusals) {
        SCOPED_TRACE(refusal == 0 ? std::string("expired token") : std::to_string(refusal));
        calendar_ = server_.MakeCalendar(QStringLiteral("etags%1").arg(refusal));
        doc_.Diary().Clear();
        state_ = {};
        const QString tag = QStringLiteral("e%1-").arg(refusal);
        ASSERT_TRUE(server_.PhoneBatch({{"add", calendar_.toString(), tag + "1", "Dentist", "20270310"},
                                        {"add", calendar_.toString(), tag + "2", "Gym", "20270311"}}));
        const auto steer = [refusal](SteeredTransport& t) {
            t.before = [refusal](int, const DavRequest& request, std::optional<DavReply>& reply) {
                if (refusal != 0 && request.body.contains("sync-collection")) {
                    reply = DavReply{};
                    reply->status = refusal;
                }
            };
        };
        ASSERT_TRUE(Sync(steer)) << failure_.toStdString();
        EXPECT_EQ(Here(), QStringList({"Dentist", "Gym"}));
        if (refusal == 0)
            state_.syncToken = QStringLiteral("http://radicale.org/ns/sync/unknown");
        ASSERT_TRUE(server_.PhoneBatch({{"edit", calendar_.toString(), tag + "1", "Dentist at nine"},
                                        {"delete", calendar_.toString(), tag + "2"}}));
        ASSERT_TRUE(Sync(steer)) << failure_.toStdString();
        EXPECT_EQ(Here(), QStringList{"Dentist at nine"});
        EXPECT_EQ(report_.receivedChanged, 1);
        EXPECT_EQ(report_.receivedDeleted, 1);
    }
}

// Tasks travel as to-dos beside the events, in the same calendar.
TEST_F(CalendarSyncTest, TasksTravelAsToDos) {
    DiaryEventFields fields;
    fields.description = QStringLiteral("File the taxes");
    fields.date = MakeTime(15, 4, 2027);
    doc_.Tasks().Insert(std::make_unique<CTask>(fields, false));
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    const QStringList rows = server_.List(calendar_);
    ASSERT_EQ(rows.size(), 1);
    const QString uid = rows[0].section(u'\t', 0, 0);
    EXPECT_TRUE(server_.Phone({"get-todo", calendar_.toString(), uid}).contains("BEGIN:VTODO"));

    // A fresh planner takes it back as a task.
    CTessarineDoc other;
    CollectionState otherState;
    NetworkTransport network(server_.Root(), server_.User(), server_.Password(), 10000);
    SyncReport report;
    QString failure;
    ASSERT_TRUE(CalendarSync(network, calendar_, QTimeZone::utc()).Run(other, otherState, report, failure));
    ASSERT_EQ(other.Tasks().size(), 1);
    EXPECT_EQ(other.Tasks().TaskAt(0)->Description(), "File the taxes");
    EXPECT_EQ(other.Diary().size(), 0);
}

} // namespace
