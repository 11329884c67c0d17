// The Find dialog from the keyboard: Enter in the field searches and moves to the results, Enter on a
// result chooses it (once: the search is not run again under it), and Esc closes without a choice.
#include "data/diary_event.h"
#include "data/tessarine_doc.h"
#include "dialogs/find_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class FindDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* text : {"Choir practice", "Choir concert", "Dentist"}) {
            DiaryEventFields fields;
            fields.description = QString::fromUtf8(text);
            fields.date = MakeTime(10, 10, 2026);
            doc_.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr));
        }
    }
    CTessarineDoc doc_;
};

TEST_F(FindDialogTest, EnterSearchesThenChoosesTheResultSelected) {
    CFindDialog dialog(doc_, QString(), {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.TextField()->setFocus();
    QTest::keyClicks(dialog.TextField(), QStringLiteral("CHOIR"));
    QTest::keyClick(dialog.TextField(), Qt::Key_Return);
    ASSERT_EQ(dialog.Results()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.Summary()->text(), QStringLiteral("2 found."));
    EXPECT_TRUE(dialog.Results()->hasFocus());
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClick(dialog.Results(), Qt::Key_Down);
    QTest::keyClick(dialog.Results(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.ChosenIndex(), 1);
    EXPECT_EQ(dialog.Chosen().text, dialog.Hits()[1].text);
    // A second search would have listed the results afresh with the first selected.
    EXPECT_EQ(dialog.Results()->indexOfTopLevelItem(dialog.Results()->currentItem()), 1);
}

TEST_F(FindDialogTest, NothingFoundIsSaidAndGoesNowhere) {
    CFindDialog dialog(doc_, QStringLiteral("zebra"), {});
    EXPECT_EQ(dialog.Summary()->text(), QStringLiteral("No diary event, task or address holds \"zebra\"."));
    dialog.accept();
    EXPECT_EQ(dialog.ChosenIndex(), -1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

} // namespace
