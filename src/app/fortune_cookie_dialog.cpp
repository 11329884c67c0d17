/*
 * Shows cookies from a file in a small dialog whose heading, panel, picture and text are painted
 * by hand, while its check box and buttons are widgets. The constructor lays the widgets out under
 * a spacer that reserves room for the painting, then opens the file and takes the first text.
 * resizeEvent works out the painted rectangles from the spacer and paintEvent draws into them, so
 * Next needs just a new text_ and a repaint. Two free functions run the dialog modally, one of
 * them subject to the startup setting.
 */
#include "app/fortune_cookie_dialog.h"

#include "app/fortune_cookie_file.h"
#include "binder/command_router_messages.h"
#include "platform/data_paths.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/font_faces.h"
#include "platform/gui/sunken_panel.h"
#include "platform/setting_entries.h"
#include "resources/artwork/artwork.h"
#include "resources/strings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// A static inside a function is built on first use, so it exists whenever the hook is set or read.
// The reference returned lets the setter assign to the same object that both show functions call.
std::function<void(CFortuneCookieDialog&)>& DialogHook() {
    static std::function<void(CFortuneCookieDialog&)> hook;
    return hook;
}

constexpr int kPictureSize = 32;

} // namespace

CFortuneCookieDialog::CFortuneCookieDialog(QWidget* parent, const QString& path) : QDialog(parent) {
    setWindowTitle(tr("Fortune Cookies"));
    const QFont dialogFont = DialogFont();
    setFont(dialogFont);
    const DialogUnits du(dialogFont);
    // The heading's face at the height of its line; the panel's title three points above the dialog's.
    headingFont_ = MakeQFont(
        LogicalFont{du.Rect(7, 5, 236, 18).height(), 700, false, QStringLiteral("Century Schoolbook")});
    titleFont_ = dialogFont;
    titleFont_.setPixelSize(dialogFont.pixelSize() + 4); // 3 points on a 96 dpi screen
    titleFont_.setBold(true);

    // Lengths between two places in dialog units, rounded as the places are.
    const auto across = [&](int from, int to) { return du.X(to) - du.X(from); };
    const auto down = [&](int from, int to) { return du.Y(to) - du.Y(from); };
    startUp_ = new QCheckBox(tr("&Show Fortune Cookie on startup"), this);
    startUp_->setMinimumWidth(across(7, 127));
    next_ = new QPushButton(tr("&Next Cookie"), this);
    next_->setMinimumSize(across(133, 186), down(124, 138));
    close_ = new QPushButton(tr("&Close"), this);
    close_->setMinimumSize(across(190, 243), down(124, 138));
    // The painted heading and panel with the controls under them, each where the dialog units put it.
    // Those are the least each part takes: a longer translation widens the controls, and the panel with
    // them.
    paintedSpace_ = new QSpacerItem(across(7, 243), down(5, 117), QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(startUp_);
    row->addSpacing(across(127, 133));
    row->addStretch(1);
    row->addWidget(next_);
    row->addSpacing(across(186, 190));
    row->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(du.X(7), du.Y(5), across(243, 250), down(138, 146));
    layout->setSpacing(0);
    layout->addItem(paintedSpace_);
    layout->addSpacing(down(117, 124));
    layout->addLayout(row);
    // The dialog keeps the size its layout asks for and the user cannot drag it larger; its width
    // still varies with the translated texts, which resizeEvent allows for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    close_->setDefault(true);
    connect(next_, &QPushButton::clicked, this, [this] { OnNext(); });
    connect(close_, &QPushButton::clicked, this, [this] { OnClose(); });

    startUp_->setChecked(WantedAtStartUp());
    file_ = std::make_unique<FortuneCookieFile>(path.isEmpty() ? ResolveDataPath(DataKind::FortuneCookies)
                                                               : path);
    // A missing file is told in the panel itself and turns Next off. An unreadable one is told in
    // a message, leaving text_ empty and Next enabled.
    switch (file_->GetState()) {
    case FortuneCookieFile::State::NotFound:
        text_ = LoadString(StringId::FortuneNotFound);
        next_->setEnabled(false);
        break;
    case FortuneCookieFile::State::Unreadable:
        ShowUnreadable();
        break;
    case FortuneCookieFile::State::Ready:
        text_ = file_->Cookie();
        break;
    }
}

CFortuneCookieDialog::~CFortuneCookieDialog() = default;

bool CFortuneCookieDialog::WantedAtStartUp() {
    // The stored value is inverted: 0 means show a cookie at startup, anything else means do not.
    // OnClose writes it the same way round, 0 for a ticked box.
    return Settings::Read(Settings::kFortuneCookieStartUp) == 0;
}

void CFortuneCookieDialog::ShowUnreadable() {
    ShowMessage(this, StringId::FortuneUnreadable);
}

void CFortuneCookieDialog::OnNext() {
    // On failure text_ is left alone, so the previous cookie stays in the panel.
    if (!file_->ReadNext()) {
        ShowUnreadable();
        return;
    }
    text_ = file_->Cookie();
    update(panel_);
}

// The check box is saved here, by the Close button. Escape goes through QDialog::reject instead
// and leaves the setting as it was.
void CFortuneCookieDialog::OnClose() {
    Settings::Write(Settings::kFortuneCookieStartUp, startUp_->isChecked() ? 0 : 1);
    accept();
}

void CFortuneCookieDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The heading and the panel's lines keep their places in dialog units from the corner, and widen
    // with the room.
    const DialogUnits du(font());
    const QRect room = paintedSpace_->geometry();
    const QRect planned = du.Rect(7, 5, 236, 112);
    const QPoint shift = room.topLeft() - planned.topLeft();
    // If longer button texts make the room 20 pixels wider than planned, place keeps each shifted
    // left edge and moves each right edge out by 20; heights do not change.
    const int wider = room.width() - planned.width();
    const auto place = [&](const QRect& rect) { return rect.translated(shift).adjusted(0, 0, wider, 0); };
    heading_ = place(du.Rect(7, 5, 236, 18));
    panel_ = place(du.Rect(7, 27, 236, 90));
    picture_ = QRect(panel_.topLeft() + QPoint(du.X(7), du.Y(7)), QSize(kPictureSize, kPictureSize));
    titleRect_ = place(du.Rect(45, 34, 190, 12));
    textRect_ = place(du.Rect(45, 50, 190, 62));
}

void CFortuneCookieDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(headingFont_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(heading_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     tr("Welcome to Zemrik Tessarine"));

    DrawSunkenPanel(painter, panel_, palette(), palette().color(QPalette::ToolTipBase));

    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setFont(titleFont_);
    painter.drawText(titleRect_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     LoadString(StringId::FortuneTitle));
    painter.setFont(font());
    // A cookie too long for its box is cut off at the edge instead of running over the panel's
    // border. The restore lifts the clip again, since the picture drawn next stands to the left of
    // the text box.
    painter.save();
    painter.setClipRect(textRect_);
    painter.drawText(textRect_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
    painter.restore();

    const QImage picture = ArtworkIcon(IconId::Application, kPictureSize, devicePixelRatioF());
    if (!picture.isNull())
        painter.drawImage(picture_.topLeft(), picture);
}

void ShowFortuneCookies(QWidget* parent) {
    CFortuneCookieDialog dialog(parent);
    // The hook has to run before exec, which does not return until the dialog is closed.
    if (DialogHook())
        DialogHook()(dialog);
    dialog.exec();
}

void OfferStartupFortuneCookie(QWidget* parent) {
    // The cookie file is not touched unless a cookie is shown.
    if (!CFortuneCookieDialog::WantedAtStartUp())
        return;
    CFortuneCookieDialog dialog(parent);
    if (DialogHook())
        DialogHook()(dialog);
    dialog.exec();
}

void SetFortuneCookieDialogHookForTesting(std::function<void(CFortuneCookieDialog&)> hook) {
    DialogHook() = std::move(hook);
}
