// A planner saved on another machine names its supplements by that machine's folders, written with "\".
// Opened here, each supplement and its group's icon are found by group folder and file name under our
// Supplements folder, and saving writes the record's folder back as it came.
#include "sections/section_factory.h"
#include "supplements_fixture.h"

#include <QImage>

namespace supplementstest {
namespace {

const QString kForeignFolder = QStringLiteral("C:\\Program Files\\Zemrik Tessarine\\Supplements\\Travel");

class ForeignPlanner : public SupplementsTest {
protected:
    void SetUp() override {
        SupplementsTest::SetUp();
        Settings::WriteString(Settings::kSupplementsPath, folder_.path());
        QDir().mkpath(folder_.filePath(QStringLiteral("Travel")));
        QFile text(folder_.filePath(QStringLiteral("Travel/Packing.Sup")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("{HEADING2}Packing\r\n{NORMAL}Passport and tickets");
        text.close();
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(folder_.filePath(QStringLiteral("Travel/GROUP.ICO")), "PNG"));
    }
    void TearDown() override {
        Settings::Remove(Settings::kSupplementsPath);
        SupplementsTest::TearDown();
    }
    // The "Contents" of a planner whose one supplement lives in `storedFolder`.
    static QByteArray Written(const QString& storedFolder) {
        CTessarineDoc elsewhere;
        SupplementStore& list = elsewhere.Supplements();
        SupplementGroup* group = list.AdoptGroup(SupplementGroup::ForFolder(storedFolder));
        list.Insert(std::make_unique<CSupplement>(group, storedFolder + QStringLiteral("\\Packing.Sup")));
        return elsewhere.WriteContents();
    }
};

TEST_F(ForeignPlanner, SupplementsAndIconsAreFoundUnderOurFolderAndTheFolderIsKept) {
    const QString ours = QDir::toNativeSeparators(folder_.filePath(QStringLiteral("Travel")));
    for (const QString& stored : {kForeignFolder, QString(ours).replace(u'/', u'\\')}) {
        CTessarineDoc read(false, MakeSectionFactory());
        read.ReadContents(Written(stored));
        ASSERT_EQ(read.Supplements().size(), 1);
        CSupplement* supplement = read.Supplements().SupplementAt(0);
        EXPECT_EQ(supplement->GroupName(), "Travel");
        EXPECT_EQ(supplement->Title(), "Packing");
        EXPECT_FALSE(GroupIconOf(supplement->Group()).isNull()) << stored.toStdString();
        const auto& paragraphs = LoadSupplementText(*supplement, SupplementsSection::Folder()).paragraphs;
        ASSERT_EQ(paragraphs.size(), 2u) << stored.toStdString();
        EXPECT_EQ(paragraphs[1].text, "Passport and tickets");
        EXPECT_TRUE(read.WriteContents().contains(stored.toLatin1())) << "the folder is written back";
    }
}

TEST_F(ForeignPlanner, ThePagesShowTheSupplementOfAnotherMachine) {
    doc_.ReadContents(Written(kForeignFolder));
    Make();
    EXPECT_EQ(Spread(), "card|Packing0");
    QStringList drawn;
    for (const auto& text : surface_.texts)
        drawn << text.text;
    EXPECT_TRUE(drawn.contains("Passport and tickets")) << drawn.join(u',').toStdString();
}

} // namespace
} // namespace supplementstest
