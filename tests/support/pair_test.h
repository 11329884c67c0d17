#pragma once
// The base of the section pair fixtures: a document of its own, the section, the recording host, and the
// pair drawn on a recording surface with fixed metrics. Pages turn without animation, and every message box
// is answered (Yes unless a test says otherwise) and kept by `recorder`.
#include "binder/command_router_messages.h"
#include "binder/item_sheets.h"
#include "binder/page_context.h"
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "resources/sections.h"
#include "support/message_recorder.h"
#include "support/paint_whole.h"
#include "support/recording_host.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

template <class Section, SectionId kSection, class Pair, class Host = RecordingHost>
class PairTest : public testing::Test {
protected:
    void SetUp() override { Settings::WriteInt(Settings::kAnimatePages, 0); }
    void TearDown() override { pair_.reset(); }

    // Makes a pair of the section at `position` in `rect`, laid out and drawn once.
    template <class Position> Pair& Open(const Position& position, const Rect& rect) {
        PageContext context = MakePageContext(&doc_, &host_, section_);
        context.sheets = &sheets_;
        context.history = history_;
        pair_ = std::make_unique<Pair>(context, position);
        pair_->SetRect(rect);
        Paint();
        return *pair_;
    }
    void Paint() { PaintWhole(*pair_, host_.context, surface_); }

    MessageRecorder recorder_{QMessageBox::Yes};
    CTessarineDoc doc_;
    Section section_{doc_, kSection};
    Host host_;
    RecordingSurface surface_;
    // No modal sheet in these tests; a test that edits puts in its own.
    ItemSheets sheets_;
    // None: edits are final; a test that undoes them puts in its own.
    UndoHistory* history_ = nullptr;
    std::unique_ptr<Pair> pair_;
};
