#pragma once
// The planner's one view: it paints the open binder (cover, fittings, section tabs, the current section's
// page pair and the optional month calendar strip) into a backing image, turns window input into element
// input, switches between sections and carries out the editing, locating and clipboard commands.
#include "binder/binder_host.h"
#include "binder/calendar_strip.h"
#include "binder/command_router.h"
#include "binder/draw_context.h"
#include "binder/high_contrast.h"
#include "binder/item_sheets.h"
#include "binder/month_element.h"
#include "datetime/time_value.h"
#include "resources/sections.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QMimeData;
class CItem;
class CTessarineDoc;
class FrameHost;
class PagePair;
class PagePosition;
class PlannerSection;
class SectionTab;
class UndoHistory;
struct MouseEvent;

// The help id of everything without its own help.
// The name of the planner's own clipboard format.
inline constexpr const char* kClipboardFormat = "Zemrik Tessarine";

class CTessarineView : public QWidget, public BinderHost, public CommandTarget, public CalendarHost {
public:
    CTessarineView(CTessarineDoc* document, FrameHost* frame, QWidget* parent = nullptr);
    ~CTessarineView() override;

    // Builds the tabs (once), makes the Diary current at today and lays the binder out. Run again for a new
    // or reopened document.
    void OnInitialUpdate();
    void SetDocument(CTessarineDoc* document);
    CTessarineDoc* Document() const { return document_; }
    // The undoable steps of the document shown.
    UndoHistory& History() const { return *history_; }
    // The sheets every pair edits its records in: none until the planner puts in its own (or a test its
    // fakes); a pair made afterwards, or already shown, uses what is there when it opens one.
    ItemSheets& Sheets() { return sheets_; }
    // Turns the binder to `id` (a step is about to change its records) and gives the pair showing it.
    PagePair* PairForChange(SectionId id);

    // ---- operations other parts use ----
    // Turns to section `id` where it was last left in this session, else to its natural place.
    void SwitchToSection(SectionId id);
    // Shows `position`: a move within the current section, or a switch to the position's section.
    void SwitchTo(const PagePosition& position);
    void GoToDiaryDate(TimeValue date);
    // Turns to a record of `section` and selects it.
    void ShowItem(SectionId section, CItem* item);
    // Builds a Diary position for a date (the Diary section's kind of position lives above this layer).
    void SetDiaryPositionMaker(std::function<std::unique_ptr<PagePosition>(TimeValue)> maker) {
        diaryPositionMaker_ = std::move(maker);
    }
    // Runs the Go to Date dialog on `date`; false when it was cancelled. Without one the date is taken as is.
    void SetGoToDateDialog(std::function<bool(TimeValue&)> dialog) { goToDateDialog_ = std::move(dialog); }
    // The document's section object, or the view's placeholder for it.
    PlannerSection* SectionObject(SectionId id) const;
    void InsertInSection(SectionId id);
    // The date last picked on the on-screen calendar.
    TimeValue LastPickedCalendarDate() const { return lastPicked_; }
    // Repaints when the day has changed since the last look, so that the calendar strip moves on to a new
    // month and today's mark to the new day. A timer looks every few seconds.
    void FollowTheDate();

    // ---- CalendarHost ----
    void OpenDiaryFromCalendar(TimeValue date) override;
    void SetLastPickedCalendarDate(TimeValue date) override { lastPicked_ = date; }
    void PostCalendarCommand(int id) override;

    SectionId CurrentSection() const { return currentSection_; }
    PagePair* Pair() const { return pair_.get(); }

    // ---- geometry (public for the frame and the tests) ----
    void RecomputeGeometry();
    const Rect& BinderRect() const { return binder_; }
    Rect PairRect() const { return pairRect_; }
    int CalendarStripWidth() const { return calendarWidth_; }
    bool CalendarShown() const { return showCalendar_; }
    CalendarStrip* Calendar() const { return calendar_.get(); }
    const std::vector<std::unique_ptr<SectionTab>>& Tabs() const { return tabs_; }
    SectionTab* CurrentTab() const { return currentTab_; }
    SectionTab* TabOf(SectionId id) const { return tabs_[size_t(IndexOf(id))].get(); }
    int TabOverlap() const { return tabOverlap_; }
    // Measures the tabs and places them along the binder rectangle for the current tab.
    void PlaceTabs();
    // The element that takes input at a client point (tabs, calendar, page pair, background).
    Element* HitTestElement(int x, int y);
    // The rendered window as it stands (for the headless render and the tests).
    const QImage& BackingImage();

    // ---- ViewHost ----
    DrawContext& SharedContext() override { return context_; }
    std::unique_ptr<DrawSurface> AcquireWindowSurface() override;
    void ReleaseWindowSurface(std::unique_ptr<DrawSurface> surface) override;
    QPoint ClientToScreen(QPoint client) const override { return mapToGlobal(ToWidget(client)); }
    QPoint CursorPos() const override;
    void RedrawNow(const Rect& rect) override;
    void PagesShown() override;
    void SetWhatsThisTarget(int helpId, QPoint client) override;
    void TrackContextMenu(int menuId, QPoint screen, int defaultCommand, Element* target) override;
    int WhatsThisHelpId() const { return whatsThisId_; }
    QPoint WhatsThisPoint() const { return whatsThisPoint_; }

    // ---- zoom ----
    // The binder is laid out and drawn at zoom / 100 of its own size: the window shows a binder of
    // LogicalSize() on a backing image of the window's own pixels, so that it stays sharp.
    int ZoomPercent() const { return zoom_; }
    // Zooms to `percent` (clamped to the zoom steps' range) and keeps it in the settings.
    void SetZoom(int percent);
    QSize LogicalSize() const;
    // The device pixels per binder unit: the screen's ratio times the zoom.
    qreal PaintRatio() const;
    // Between binder coordinates and the widget's own.
    QPoint ToWidget(QPoint point) const;
    QRect ToWidget(const Rect& rect) const;
    QPoint FromWidget(QPointF point) const;
    // The binder is shown in the palette's colours (the backing image stays as drawn).
    bool HighContrastShown() const { return HighContrast::IsOn(contrast_, palette()); }

    // ---- CommandTarget ----
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // ---- clipboard ----
    void CopyToClipboard();
    void PasteFromClipboard();
    bool ClipboardHasPlannerData() const;
    // The text a paste takes from other programs: a contact card's when `cards` (the pair reads them),
    // else the plain text; null for none.
    static QString ClipboardText(const QMimeData& data, bool cards);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateTabs();
    void CreatePair(SectionId section, const PagePosition* position);
    CommandTarget* SectionCommandTarget(int id, CommandState* state);
    void RunCommand(int id);
    void DeleteSelected(bool cut);
    void PaintAll(DrawContext& context);
    void EraseBackground(DrawContext& context);
    void DrawCover(DrawContext& context);
    void DrawTabs(DrawContext& context);
    void DrawFitting(DrawContext& context, int x, int y, int imageId, int maskId);
    void Redraw(); // renders the backing image again and shows it
    // Draws the calendar strip again at once (its months moved or their marks changed).
    void RedrawCalendar();
    // The strip follows the page the pair shows.
    void FollowPageInCalendar();
    void EnsureBacking();
    void OpenBackgroundMenu();
    // Shift+F10 and the Menu key: the selected line's menu, else the binder's.
    void OpenKeyboardMenu();
    void ShowWhatsThis();
    void SendCommandStateChanged();
    // Zoom and high contrast.
    bool OnDisplayCommand(int id);
    bool OnUpdateDisplayCommand(int id, CommandState& state);
    void ZoomByWheel(int angle);
    template <class E> void FillEvent(E& event, QPoint point);
    MouseEvent MouseEventFrom(const QMouseEvent* event);

    CTessarineDoc* document_;
    FrameHost* frame_;
    DrawContext context_;
    QImage backing_;
    bool backingValid_ = false;
    bool painting_ = false;
    int wheelRest_ = 0; // wheel turn below one step, kept for the next event
    int zoomWheelRest_ = 0;
    int zoom_ = 100;
    HighContrast::Choice contrast_ = HighContrast::Choice::FollowDesktop;

    Rect binder_;
    Rect pairRect_;
    SectionTab* currentTab_ = nullptr;
    int tabOverlap_ = 5;
    std::vector<std::unique_ptr<SectionTab>> tabs_;
    qreal tabsRatio_ = 0;
    int tabsRoom_ = -1; // the height the tabs were prepared for
    SectionId currentSection_ = DatedSection();
    std::unique_ptr<PagePair> pair_;
    std::array<std::unique_ptr<PlannerSection>, kSectionCount> placeholders_;
    // Where each section other than the current one was left during this session (none: not yet left).
    std::array<std::unique_ptr<PagePosition>, kSectionCount> leftAt_;
    std::function<std::unique_ptr<PagePosition>(TimeValue)> diaryPositionMaker_;
    std::function<bool(TimeValue&)> goToDateDialog_;
    std::unique_ptr<CalendarStrip> calendar_;
    bool showCalendar_ = true;
    int calendarWidth_ = 10;
    Element* rightClickTarget_ = nullptr;
    bool capture_ = false;
    std::unique_ptr<Element> background_;
    int whatsThisId_ = 0;
    QPoint whatsThisPoint_;
    TimeValue lastPicked_ = kNoDate;
    // The day a calendar click opened in the Diary during the latest press, and during the press before:
    // the first click of a double click may have turned the pages away from the month clicked.
    TimeValue pressPick_ = kNoDate;
    TimeValue previousPressPick_ = kNoDate;
    TimeValue shownDay_ = kNoDate;
    ItemSheets sheets_;
    // Last, so that it goes first: its steps turn the pages of this view.
    std::unique_ptr<UndoHistory> history_;
};
