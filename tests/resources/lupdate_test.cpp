// Qt's lupdate, run over the sources as a translator would, finds every numbered text under its number
// and every command and menu text, and has nothing to warn about (a tr() it cannot place, a class
// without its translation context).
#include "resources/commands.h"
#include "resources/menus.h"
#include "resources/strings.h"

#include "support/lupdate_run.h"

namespace {

TEST_F(LupdateTest, FindsEveryNumberedTextUnderItsNumber) {
    for (int i = 0; i < StringTable::Count(); ++i) {
        const int id = StringTable::IdAt(i);
        EXPECT_TRUE(Found("Strings", LoadString(id), QString::number(id))) << id;
    }
}

void ExpectMenuTextsFound(const std::vector<MenuItem>& items, int menu) {
    for (const MenuItem& item : items) {
        if (item.text) {
            EXPECT_TRUE(LupdateTest::Found("Menus", QString::fromUtf8(item.text)))
                << menu << " " << item.text;
        }
        ExpectMenuTextsFound(item.items, menu);
    }
}

TEST_F(LupdateTest, FindsEveryCommandAndMenuText) {
    for (const CommandInfo& command : AllCommands()) {
        SCOPED_TRACE(command.id);
        EXPECT_TRUE(Found("Commands", QString::fromUtf8(command.name)));
        EXPECT_TRUE(*command.text == '\0' || Found("Commands", QString::fromUtf8(command.text)));
        EXPECT_TRUE(Found("Commands", QString::fromUtf8(command.prompt)));
    }
    for (const int id : MenuIds())
        ExpectMenuTextsFound(FindMenu(id)->items, id);
}

TEST_F(LupdateTest, HasNothingToWarnAbout) {
    EXPECT_FALSE(warnings_.contains(QStringLiteral("warning"), Qt::CaseInsensitive))
        << warnings_.toStdString();
}

} // namespace
