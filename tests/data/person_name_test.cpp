// Names typed on one line: the split into first and last names, and the title before them.
#include "data/person_name.h"

#include <gtest/gtest.h>

namespace {

// Read together, the rows give the rule: the cut falls at the last blank, then moves left over
// particles such as "von der", but it stops while one word is still left for the first name. So
// "de la Cruz" gives "de" and "la Cruz". A single word is a first name unless a title stands with
// it: "Madonna" alone, but "Smith" after "Mr" is a last name.
TEST(PersonNameTest, SplitsAtTheLastBlankKeepingParticlesWithTheLastName) {
    const struct {
        const char* text;
        const char* title;
        const char* first;
        const char* last;
    } cases[] = {
        {"Jane Smith", "", "Jane", "Smith"},
        {"Mary Ann Smith", "", "Mary Ann", "Smith"},
        {"Dick van Dyke", "", "Dick", "van Dyke"},
        {"Ann  Example", "", "Ann", "Example"},
        {"Ursula von der Leyen", "", "Ursula", "von der Leyen"},
        {"Robert De Niro", "", "Robert", "De Niro"},
        {"Mohammed bin Salman", "", "Mohammed", "bin Salman"},
        {"Van Morrison", "", "Van", "Morrison"}, // no first name would stay before it
        {"de la Cruz", "", "de", "la Cruz"},
        {"Madonna", "", "Madonna", ""},
        {"Smith", "Mr", "", "Smith"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        QString first, last;
        SplitPersonName(QString::fromUtf8(c.text), QString::fromUtf8(c.title), first, last);
        EXPECT_EQ(first, QString::fromUtf8(c.first)) << c.text;
        EXPECT_EQ(last, QString::fromUtf8(c.last)) << c.text;
    }
}

// A title counts only as a whole word with a name after it, so "Drew" keeps its "Dr" and a lone
// "Dr" stays the name.
TEST(PersonNameTest, TakesATitleOffTheFront) {
    const struct {
        const char* name;
        const char* title;
        const char* rest;
    } cases[] = {
        {"Dr Anna Müller", "Dr", "Anna Müller"},
        {"Mrs. Jones", "Mrs", "Jones"},
        {"prof  Ada King", "prof", "Ada King"},
        {"Drew Barrymore", "", "Drew Barrymore"},
        {"Dr", "", "Dr"},
        {"Mr", "", "Mr"},
    };
    for (const auto& c : cases) {
        QString name = QString::fromUtf8(c.name);
        // The call cuts the title out of its argument, so the rest can be checked only after it.
        EXPECT_EQ(TakeNameTitle(name), QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(name, QString::fromUtf8(c.rest)) << c.name;
    }
}

} // namespace
