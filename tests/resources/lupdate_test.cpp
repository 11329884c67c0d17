// Qt's lupdate, run over the sources as a translator would, finds every numbered text under its number
// and every command and menu text, and has nothing to warn about (a tr() it cannot place, a class
// without its translation context).
#include "resources/commands.h"
#include "resources/menus.h"
#include "resources/strings.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using Message = std::tuple<QString, QString, QString>; // context, source, disambiguation

class LupdateTest : public ::testing::Test {
public:
    static bool Found(const char* context, const QString& source, const QString& number = {}) {
        return found_.count({QString::fromLatin1(context), source, number}) == 1;
    }

protected:
    static void SetUpTestSuite() {
        const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
        if (!QFileInfo(lupdate).isExecutable())
            return;
        QTemporaryDir folder;
        const QString ts = folder.filePath(QStringLiteral("tessarine.ts"));
        QProcess run;
        run.start(lupdate, {QStringLiteral(TESSARINE_SOURCE_DIR "/src"), QStringLiteral("-ts"), ts});
        ASSERT_TRUE(run.waitForFinished(60000));
        warnings_ = QString::fromLocal8Bit(run.readAllStandardError());
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        Message message;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = xml.name();
            if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message")
                message = {context, {}, {}};
            else if (name == u"source")
                std::get<1>(message) = xml.readElementText();
            else if (name == u"comment")
                std::get<2>(message) = xml.readElementText();
            else if (name == u"translation")
                found_.insert(message);
        }
        ran_ = true;
    }
    void SetUp() override {
        if (!ran_)
            GTEST_SKIP() << "Qt's lupdate is not installed (qt6-l10n-tools)";
    }
    static inline bool ran_ = false;
    static inline QString warnings_;
    static inline std::set<Message> found_;
};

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
