// Text from users and files is shown as written in every dialog that shows it: an event summary, a search
// or a file name holding markup must neither be formatted nor make Qt load the picture it names. Each
// dialog is opened on such text and every widget in it is walked.
#include "binder/command_router_messages.h"
#include "content/supplement_files.h"
#include "data/address.h"
#include "data/diary_event.h"
#include "data/planner_backups.h"
#include "data/reminder.h"
#include "data/supplement_store.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/find_dialog.h"
#include "dialogs/go_to_supplement_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/insert_supplements_dialog.h"
#include "dialogs/revert_backup_dialog.h"
#include "dialogs/task_property_sheet.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// No "/" in it, so that it can be a file name too.
const QString kMarkup = QStringLiteral("<b>Bold<b> <img src=\"picture.png\">");

CDiaryEvent HostileEvent() {
    DiaryEventFields fields;
    fields.description = kMarkup;
    fields.date = MakeTime(10, 10, 2026);
    fields.startTime = MakeSpan(0, 9, 0);
    CDiaryEvent event(fields, std::make_unique<CReminder>());
    return event;
}

// Every widget under `root` that shows `kMarkup` shows it as plain text; returns how many show it.
int ExpectShownPlain(QWidget* root) {
    int shown = 0;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (widget->toolTip().contains(kMarkup)) {
            EXPECT_FALSE(Qt::mightBeRichText(widget->toolTip())) << widget->objectName().toStdString();
        }
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label || !label->text().contains(kMarkup))
            continue;
        ++shown;
        EXPECT_EQ(label->textFormat(), Qt::PlainText)
            << "label " << label->objectName().toStdString() << " of " << root->metaObject()->className();
    }
    return shown;
}

TEST(PlainTextWidgets, EveryDialogShowsTextFromUsersAndFilesAsWritten) {
    const CDiaryEvent event = HostileEvent();
    CTessarineDoc doc;
    doc.Diary().Insert(event.Clone());
    DiaryEventFields taskFields;
    taskFields.description = kMarkup;
    const CTask task(taskFields, false);
    AddressFields addressFields;
    addressFields.texts[AddressFields::LastName] = kMarkup;
    addressFields.texts[AddressFields::Notes] = kMarkup;
    const CAddress address(addressFields);
    const auto ignore = [](std::unique_ptr<CItem>, InsertMode) {};
    // A supplement group and file named with the markup.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(kMarkup)));
    {
        QFile file(folder.filePath(kMarkup + u'/' + kMarkup + QStringLiteral(".Sup")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{HEADING1}x\r\n");
    }
    SupplementStore library;
    ScanSupplementFolder(library, folder.path());
    ASSERT_EQ(library.size(), 1);
    SupplementStore inUse;
    const struct {
        const char* name;
        int labels; // the labels that show the text
        std::function<std::unique_ptr<QWidget>()> open;
    } cases[] = {
        {"event sheet, reminder and repeat pages", 2,
         [&] {
             auto sheet = std::make_unique<CDiaryEventDialog>(
                 &event, event.Fields().date, [](std::unique_ptr<CItem>, InsertMode) {}, nullptr);
             sheet->show();
             sheet->SetActivePage(1);
             sheet->SetActivePage(2);
             return sheet;
         }},
        {"find dialog, nothing found", 1,
         [&] {
             auto dialog =
                 std::make_unique<CFindDialog>(doc, kMarkup + QStringLiteral(" elsewhere"), FindOptions{});
             dialog->Search();
             return dialog;
         }},
        {"task sheet", 0, [&] { return std::make_unique<CTaskPropertySheet>(&task, ignore, nullptr); }},
        {"address sheet", 0,
         [&] { return std::make_unique<CAddressPropertySheet>(&address, ignore, nullptr, true); }},
        {"go to supplement", 0,
         [&] { return std::make_unique<CGoToSupplementDialog>(library, kMarkup, kMarkup); }},
        {"insert supplements", 0,
         [&] { return std::make_unique<CInsertSupplementsDialog>(inUse, library, folder.path()); }},
        {"revert to backup", 0,
         [&] {
             return std::make_unique<CRevertToBackupDialog>(std::vector<PlannerBackups::Backup>{
                 {QStringLiteral("/home/ann/") + kMarkup + QStringLiteral(".zmt"),
                  QDateTime::currentDateTime()}});
         }},
        {"message box", 1,
         [&] {
             MessageRequest request;
             request.text = QStringLiteral("Cannot open ") + kMarkup;
             return std::unique_ptr<QWidget>(MessageBoxFor(nullptr, request).release());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> dialog = c.open();
        EXPECT_EQ(ExpectShownPlain(dialog.get()), c.labels);
    }
}

// The help window's search page is made as HTML: the words searched for stand on it as typed.
TEST(PlainTextWidgets, TheHelpSearchShowsTheQueryAsTyped) {
    QTemporaryDir folder;
    CHelpWindow window(folder.path());
    window.SearchBox()->setText(kMarkup);
    QTest::keyClick(window.SearchBox(), Qt::Key_Return);
    EXPECT_TRUE(window.Browser()->toPlainText().contains(kMarkup));
}

} // namespace
