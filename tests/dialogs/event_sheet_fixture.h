// A diary event sheet opened on a date and shown (not run modally), with every message box answered and
// recorded, and every event the sheet hands over kept.
#pragma once

#include "binder/command_router_messages.h"
#include "data/item.h"
#include "datetime/fields/time_field.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/event_details_page.h"
#include "support/scoped_hook.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

struct AppliedItem {
    std::unique_ptr<CItem> item;
    bool replacing;
};

class EventSheetFixture : public ::testing::Test {
protected:
    static constexpr int kDetailsTab = 0;
    static constexpr int kReminderTab = 1;
    static constexpr int kRepeatTab = 2;

    EventSheetFixture() { CDiaryEventDialog::ForgetRememberedChoices(); }
    ~EventSheetFixture() override { CDiaryEventDialog::ForgetRememberedChoices(); }

    std::unique_ptr<CDiaryEventDialog> Open(TimeValue date, const CDiaryEvent* edited = nullptr,
                                            SheetMode mode = SheetMode::Plain) {
        auto dialog = std::make_unique<CDiaryEventDialog>(
            edited, date,
            [this](std::unique_ptr<CItem> item, InsertMode mode) {
                applied_.push_back({std::move(item), mode == InsertMode::Replace});
            },
            nullptr, mode);
        dialog->show();
        return dialog;
    }

    // Fills in the Details page and moves to `tab`, which then sees the details saved.
    static void EnterDetails(CDiaryEventDialog& dialog, int tab, const QString& text,
                             TimeSpan start = kNoTime, TimeSpan end = kNoTime) {
        dialog.SetActivePage(kDetailsTab);
        CEventDetailsPage* details = dialog.Details();
        details->DescriptionField()->setPlainText(text);
        details->StartTimeField()->SetValue(start);
        details->EndTimeField()->SetValue(end);
        ASSERT_TRUE(dialog.SetActivePage(tab));
    }

    QMessageBox::StandardButton answer_ = QMessageBox::Yes;
    QStringList messages_;
    std::vector<MessageRequest> requests_; // the same boxes, with their buttons
    ScopedHook<SetMessageHandlerForTesting> messageHandler_{[this](const MessageRequest& request) {
        messages_.push_back(request.text);
        requests_.push_back(request);
        return answer_;
    }};
    std::vector<AppliedItem> applied_;
};
