#pragma once
// The base of the section pair fixtures: a document of its own, the section, the recording host, and the
// pair drawn on a recording surface with fixed metrics. Pages turn without animation, and every message box
// is answered (Yes unless a test says otherwise) and kept by `recorder`.
#include "binder/command_router_messages.h"
#include "binder/item_sheets.h"
#include "binder/page_context.h"
#include "data/tessarine_doc.h"
#include "platform/settings.h"
#include "resources/sections.h"
#include "support/message_recorder.h"
#include "support/recording_host.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

template <class Section, SectionId kSection, class Pair, class Host = RecordingHost>
class PairTest : public testing::Test {
protected:
    void SetUp() override {
        Settings::writeInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
    }
    void TearDown() override { pair.reset(); }

    // Makes a pair of the section at `position` in `rect`, laid out and drawn once.
    template <class Position> Pair& Open(const Position& position, const Rect& rect) {
        PageContext context = MakePageContext(&doc, &host, section);
        context.sheets = &sheets;
        pair = std::make_unique<Pair>(context, position);
        pair->SetRect(rect);
        Paint();
        return *pair;
    }
    void Paint() {
        surface.Clear();
        host.context.Attach(&surface);
        pair->Update(host.context, DrawFlag::Full);
        host.context.Detach();
    }

    MessageRecorder recorder{QMessageBox::Yes};
    CTessarineDoc doc;
    Section section{doc, kSection};
    Host host;
    RecordingSurface surface;
    // No modal sheet in these tests; a test that edits puts in its own.
    ItemSheets sheets;
    std::unique_ptr<Pair> pair;
};
