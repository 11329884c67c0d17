// Find across the planner's three kinds of records: case and accents ignored both ways, every address
// field searched, theme entries only when asked, and the results in the order the user reads them.
#include "data/address.h"
#include "data/diary_event.h"
#include "data/planner_search.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// ß, Æ, Ø and Ł have no Unicode decomposition, so stripping combining marks alone would leave them
// as they are; these rows pin their replacements. ß and Æ each grow to two letters, so a folded
// text can be longer than its source and positions in one don't carry over to the other.
TEST(FoldForSearch, DropsAccentsAndCaseAndSpellsOutLettersThatDoNotDecompose) {
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"Café CRÈME", "cafe creme"},
        {"Straße", "strasse"},
        {"STRASSE", "strasse"},
        {"Ærøskøbing", "aeroskobing"},
        {"Łódź", "lodz"},
        {"İstanbul", "istanbul"},
        {"Ǖber", "uber"},        // two marks on one letter
        {"Ｔｏｋｙｏ", "tokyo"}, // full-width letters
        {"Ελλάδα", "ελλαδα"},    // Greek accents and capitals
        {"😀 smile", "😀 smile"},  // outside the Basic Multilingual Plane
        {"𝐁𝐨𝐥𝐝", "bold"},        // mathematical letters: surrogate pairs that decompose
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldForSearch(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded)) << c.text;
}

class PlannerSearch : public ::testing::Test {
protected:
    // The events go in out of date order, so a result list sorted by date can't come from the
    // order of insertion. Six of these records hold some spelling of "café" and count as ordinary
    // hits: three in the diary, one task and two addresses.
    void SetUp() override {
        Event("Lunch at the Café Rouge", MakeTime(3, 4, 2026));
        Event("cafe with Zoë\nthen the station", MakeTime(1, 2, 2026));
        Event("Dentist", MakeTime(5, 5, 2026));
        // The text holds both "Café" and "theme". If transient entries leaked into a plain search,
        // this one would make seven hits instead of six and, dated 1 January, would come before
        // the others.
        auto theme = std::make_unique<CDiaryEvent>(Fields("Café Day (theme)", MakeTime(1, 1, 2026)), nullptr);
        theme->SetTransient(true);
        doc_.Diary().Insert(std::move(theme));
        // A weekly series with no last date. It must give a single hit dated at its start, 7
        // January, not one for each occurrence.
        doc_.Diary().Insert(std::make_unique<CRepeatingEvent>(
            Fields("CAFÉ club", MakeTime(7, 1, 2026)), Interval::FromUnit(kUnitWeek, 1), kNoDate, nullptr));

        doc_.Tasks().Insert(std::make_unique<CTask>(Fields("Book the café", kNoDate), false));
        doc_.Tasks().Insert(std::make_unique<CTask>(Fields("Pay the gas bill", MakeTime(9, 9, 2026)), false));

        AddressFields person;
        person.texts[AddressFields::FirstName] = QStringLiteral("Renée");
        person.texts[AddressFields::LastName] = QStringLiteral("Dubois");
        // Two lines in one field, so that a hit on the second can be told from a hit on the whole:
        // "lyon" must return just "Lyon".
        person.texts[AddressFields::PostalAddress] = QStringLiteral("12 Rue du Café\r\nLyon");
        doc_.Addresses().Insert(std::make_unique<CAddress>(person));
        AddressFields company;
        company.showAs = CAddress::ByCompany;
        company.texts[AddressFields::Company] = QStringLiteral("Müller GmbH");
        // Reached by its offset from Number1, so the search has to go past the first of the number
        // fields to find it.
        company.texts[AddressFields::Number1 + 2] = QStringLiteral("mueller@example.com");
        company.texts[AddressFields::Notes] = QStringLiteral("Met at the CAFE fair");
        doc_.Addresses().Insert(std::make_unique<CAddress>(company));
    }

    static DiaryEventFields Fields(const char* text, TimeValue date) {
        DiaryEventFields fields;
        fields.description = QString::fromUtf8(text);
        fields.date = date;
        return fields;
    }
    void Event(const char* text, TimeValue date) {
        doc_.Diary().Insert(std::make_unique<CDiaryEvent>(Fields(text, date), nullptr));
    }
    // Keeps only the text of each hit, in the order found, for tests that don't look at dates,
    // sections or items.
    std::vector<QString> Texts(const QString& query, FindOptions options = {}) const {
        std::vector<QString> texts;
        for (const FindHit& hit : FindInPlanner(doc_, query, options))
            texts.push_back(hit.text);
        return texts;
    }

    CTessarineDoc doc_;
};

TEST_F(PlannerSearch, FindsEachKindOfRecordWhateverTheCaseAndAccents) {
    for (const char* query : {"café", "CAFE", "  Cafe  ", "cAfÉ"}) {
        const std::vector<FindHit> hits = FindInPlanner(doc_, QString::fromUtf8(query));
        // An assertion rather than an expectation, because the lines below index hits[0] to
        // hits[5] and would read past the end of a shorter list. The padded query "  Cafe  " gives
        // the same six, so blanks around a query don't count.
        ASSERT_EQ(hits.size(), 6u) << query;
        // The diary by date, then the tasks, then the addresses in the book's order.
        EXPECT_EQ(hits[0].text, QStringLiteral("CAFÉ club"));
        EXPECT_EQ(hits[0].date, MakeTime(7, 1, 2026));
        EXPECT_EQ(hits[1].text, QStringLiteral("cafe with Zoë")) << "the line that matched";
        EXPECT_EQ(hits[1].date, MakeTime(1, 2, 2026));
        EXPECT_EQ(hits[2].text, QStringLiteral("Lunch at the Café Rouge"));
        EXPECT_EQ(hits[3].section, SectionId::Tasks);
        // The task was stored without a date, and its hit says so with kNoDate instead of
        // borrowing some other day.
        EXPECT_EQ(hits[3].date, kNoDate);
        EXPECT_EQ(hits[4].section, SectionId::Addresses);
        EXPECT_EQ(hits[5].section, SectionId::Addresses);
        for (const FindHit& hit : hits)
            EXPECT_NE(hit.item, nullptr);
    }
}

TEST_F(PlannerSearch, SearchesEveryAddressFieldAndNamesTheAddress) {
    struct Case {
        const char* query;
        const char* name;
        const char* text;
    };
    // ü folds to u, not to ue. So "muller" finds the company name but not the mail address, and
    // "MUELLER@" finds the address but not the name, which keeps each of them at one hit.
    const Case cases[] = {
        {"renee", "Renée Dubois", "Renée"},
        {"lyon", "Renée Dubois", "Lyon"},
        {"muller", "Müller GmbH", "Müller GmbH"},
        {"MUELLER@", "Müller GmbH", "mueller@example.com"},
        {"fair", "Müller GmbH", "Met at the CAFE fair"},
    };
    for (const Case& c : cases) {
        const std::vector<FindHit> hits = FindInPlanner(doc_, QString::fromUtf8(c.query));
        // One hit per query also means that an address is named by its own display rule: first and
        // last name for the person, the company for the record set to ByCompany.
        ASSERT_EQ(hits.size(), 1u) << c.query;
        EXPECT_EQ(hits[0].section, SectionId::Addresses);
        EXPECT_EQ(hits[0].name, QString::fromUtf8(c.name)) << c.query;
        EXPECT_EQ(hits[0].text, QString::fromUtf8(c.text)) << c.query;
    }
}

TEST_F(PlannerSearch, ThemeEntriesOnlyWhenAsked) {
    EXPECT_TRUE(Texts(QStringLiteral("theme")).empty());
    FindOptions withThemes;
    withThemes.themeEntries = true;
    EXPECT_EQ(Texts(QStringLiteral("theme"), withThemes),
              std::vector<QString>{QStringLiteral("Café Day (theme)")});
}

TEST_F(PlannerSearch, EventsOfOneDayComeInTheOrderOfTheirTimes) {
    // The three events share a date and go in as 15, 9, 12, so only the start time can put them
    // right. Sorting by text would fail too, as "Call at 12" comes before "Call at 9".
    for (int hour : {15, 9, 12}) {
        DiaryEventFields fields = Fields("Call", MakeTime(8, 6, 2026));
        fields.startTime = MakeSpan(0, hour, 0);
        fields.description = QStringLiteral("Call at %1").arg(hour);
        doc_.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr));
    }
    EXPECT_EQ(Texts(QStringLiteral("call at")),
              (std::vector<QString>{QStringLiteral("Call at 9"), QStringLiteral("Call at 12"),
                                    QStringLiteral("Call at 15")}));
}

TEST_F(PlannerSearch, NothingForAnEmptyQueryOrAWordNoRecordHolds) {
    EXPECT_TRUE(Texts(QString()).empty());
    EXPECT_TRUE(Texts(QStringLiteral("   ")).empty());
    // Matching goes one way: the record must contain the whole query. This folds to "cafes", and
    // although several records hold "cafe", none has the s after it.
    EXPECT_TRUE(Texts(QStringLiteral("cafés")).empty());
    EXPECT_TRUE(Texts(QStringLiteral("zebra")).empty());
    // Blanks inside a query are kept and matched, so two words find the record where they stand
    // side by side.
    EXPECT_EQ(Texts(QStringLiteral("GAS BILL")).size(), 1u);
}

} // namespace
