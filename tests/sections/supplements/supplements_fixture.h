#pragma once
// A Supplements pair on a document of its own, drawn on recording surfaces with fixed metrics (body text
// 10 pixels high, characters 5 wide). Supplement files are written to a temporary folder; a paragraph of
// `LongParagraph` never fits on a page, so it makes exactly one page.
#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "binder/page_context.h"
#include "content/supplement_files.h"
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "sections/supplements/supplements_page.h"
#include "sections/supplements/supplements_pair.h"
#include "sections/supplements/supplements_section.h"
#include "support/paint_whole.h"
#include "support/recording_host.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace supplementstest {

using Host = RecordingHost;

inline QString LongParagraph(int n) {
    QStringList words;
    for (int i = 0; i < 1000; ++i)
        words << QStringLiteral("p%1").arg(n);
    return words.join(u' ');
}

class SupplementsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        Settings::WriteInt(Settings::kAnimatePages, 0);
    }
    void TearDown() override { pair_.reset(); }

    // Adds supplement `title` of group "Group" made of `lines` (joined with CR LF).
    CSupplement* AddSupplement(const QString& title, const QStringList& lines) {
        QDir().mkpath(folder_.filePath(QStringLiteral("Group")));
        const QString path = folder_.filePath(QStringLiteral("Group/%1.Sup").arg(title));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
        file.close();
        SupplementStore& list = doc_.Supplements();
        SupplementGroup* group =
            list.Groups().empty() ? list.AdoptGroup(SupplementGroup::ForFolder(CSupplement::FolderOf(path)))
                                  : list.Groups().front().get();
        return static_cast<CSupplement*>(list.Insert(std::make_unique<CSupplement>(group, path)));
    }
    // A supplement of `pages` pages.
    CSupplement* AddPages(const QString& title, int pages) {
        QStringList lines;
        for (int i = 0; i < pages; ++i)
            lines << LongParagraph(i);
        return AddSupplement(title, lines);
    }

    SupplementsPagePair& Make(const Rect& rect = Rect(26, 11, 826, 611)) {
        const PageContext context = MakePageContext(&doc_, &host_, section_);
        SupplementPosition start;
        section_.SetPosition(start, PositionMode::Natural);
        pair_.reset(static_cast<SupplementsPagePair*>(section_.CreatePagePair(context, &start).release()));
        pair_->SetRect(rect);
        Paint();
        return *pair_;
    }
    void Paint() { PaintWhole(*pair_, host_.context, surface_); }
    // "card" for a divider, else the supplement's title (or "none") and page.
    QString Side(PairSide side) const {
        if (pair_->Page(side)->IsDivider())
            return QStringLiteral("card");
        const SupplementsPage* page = pair_->SupplementsPageAt(side);
        const CSupplement* supplement = page->Supplement();
        return QStringLiteral("%1%2")
            .arg(supplement ? supplement->Title() : QStringLiteral("none"))
            .arg(page->Place().page);
    }
    QString Spread() const { return Side(PairSide::Left) + u'|' + Side(PairSide::Right); }

    QTemporaryDir folder_;
    CTessarineDoc doc_;
    SupplementsSection section_{doc_, SectionId::Supplements};
    Host host_;
    RecordingSurface surface_;
    std::unique_ptr<SupplementsPagePair> pair_;
};

} // namespace supplementstest
