/*
 * Implements a section that holds no items, only a page number. SetPosition picks a starting
 * number, CreatePagePair builds a pair on it, and filling the two pages advances a BlankPosition
 * that StepPosition later uses to turn. Numbers 1 to kPages are the ruled pages, with 0 and kPages
 * + 1 as the two ends. The casts to BlankPosition are unchecked, so positions from other sections
 * must not reach them.
 */
#include "binder/tessarine_view_blank_section.h"

#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "resources/menus.h"

#include <QCoreApplication>

namespace {

class BlankPage : public BinderPage {
public:
    BlankPage(const QColor& colour, bool rightPage, const QString& title)
        : BinderPage(colour, rightPage), title_(title) {
        SetContextMenu(MenuId::Bars);
    }
    // Moves the caller's position on by one, after the base class has seen the page's own number,
    // so a page filled next from the same position gets the following number.
    void Fill(PagePosition& position, const ItemSelection& selection) override {
        BinderPage::Fill(position, selection);
        static_cast<BlankPosition&>(position).page_ += 1;
    }
    QString GetHeaderText() const override { return title_; }
    void Draw(DrawContext& context, int flag) override {
        BinderPage::Draw(context, flag);
        // Ruled like an empty planner page.
        const Rect content = GetContentRect();
        // For a content area from 0 to 100 the rules fall at 18, 36, 54, 72 and 90; the next, 108,
        // is past the limit of 96.
        for (int y = content.top + 18; y < content.bottom - 4; y += 18)
            DrawRule(context, y);
    }

private:
    QString title_;
};

class BlankPagePair : public PagePair {
public:
    BlankPagePair(const PageContext& context, int start, int ribbonId, int helpId)
        : PagePair(context, std::make_unique<BlankPosition>(context.section, start),
                   std::make_unique<BlankPosition>(context.section, start),
                   std::make_unique<BlankPosition>(context.section, start), std::make_unique<ItemSelection>(),
                   false),
          ribbonId_(ribbonId), helpId_(helpId) {
        const QString title = context.sectionObject ? context.sectionObject->Name() : QString();
        SetPages(std::make_unique<BlankPage>(context.colour, false, title),
                 std::make_unique<BlankPage>(context.colour, true, title));
    }
    // Nothing is stored: the item is destroyed with the parameter.
    void InsertItem(std::unique_ptr<CItem>, int) override {}
    int GetRibbonId() const override { return ribbonId_; }
    int GetHelpId() const override { return helpId_; }
    // Forward continues where the shown pages end; any other step goes back two pages from the
    // first. From 3 that gives 1, and from 1 it would give -1, which is held at 0.
    void StepPosition(PagePosition& position, int step) override {
        auto& p = static_cast<BlankPosition&>(position);
        if (step == 1)
            p.page_ = static_cast<const BlankPosition&>(EndPosition()).page_;
        else
            p.page_ = std::max(0, static_cast<const BlankPosition&>(FirstPosition()).page_ - 2);
    }
    bool IsStart(const PagePosition& position) const override {
        return static_cast<const BlankPosition&>(position).page_ <= 0;
    }
    bool IsEnd(const PagePosition& position) const override {
        return static_cast<const BlankPosition&>(position).page_ > BlankSection::kPages;
    }

private:
    int ribbonId_;
    int helpId_;
};

} // namespace

void BlankPosition::CopyData(const PagePosition& other) {
    page_ = static_cast<const BlankPosition&>(other).page_;
}

int BlankPosition::CompareData(const PagePosition& other) const {
    const int theirs = static_cast<const BlankPosition&>(other).page_;
    return page_ < theirs ? -1 : page_ > theirs ? 1 : 0;
}

BlankSection::BlankSection(int nameId, const QColor& colour, int helpContext, int ribbonId)
    : PlannerSection(nameId, colour, helpContext, nullptr), ribbonId_(ribbonId) {}

int BlankSection::SetPosition(PagePosition& position, int mode) {
    auto& p = static_cast<BlankPosition&>(position);
    // The modes give pages 1, 0 and 7; any other leaves the page as it was.
    if (mode == 0)
        p.page_ = 1;
    else if (mode == 1)
        p.page_ = 0;
    else if (mode == 2)
        p.page_ = kPages + 1;
    return mode;
}

std::unique_ptr<PagePosition> BlankSection::NewPosition(int section) {
    return std::make_unique<BlankPosition>(section);
}

std::unique_ptr<PagePair> BlankSection::CreatePagePair(const PageContext& context,
                                                       const PagePosition* position) {
    int start = 1;
    // A position of another section is ignored and the pair starts at page 1; this test also
    // guards the cast below.
    if (position && position->Section() == context.section)
        start = static_cast<const BlankPosition*>(position)->page_;
    return std::make_unique<BlankPagePair>(context, start, ribbonId_, HelpContext());
}
