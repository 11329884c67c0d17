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
#include <QPainter>
#include <QPushButton>

namespace {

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
    setFixedSize(du.X(250), du.Y(146));
    heading_ = du.Rect(7, 5, 236, 18);
    panel_ = du.Rect(7, 27, 236, 90);
    picture_ = QRect(panel_.topLeft() + QPoint(du.X(7), du.Y(7)), QSize(kPictureSize, kPictureSize));
    titleRect_ = du.Rect(45, 34, 190, 12);
    textRect_ = du.Rect(45, 50, 190, 62);

    // The heading's face at the height of its line; the panel's title three points above the dialog's.
    headingFont_ =
        MakeQFont(LogicalFont{heading_.height(), 700, false, QStringLiteral("Century Schoolbook")});
    titleFont_ = dialogFont;
    titleFont_.setPixelSize(dialogFont.pixelSize() + 4); // 3 points on a 96 dpi screen
    titleFont_.setBold(true);

    startUp_ = new QCheckBox(tr("&Show Fortune Cookie on startup"), this);
    startUp_->setGeometry(du.Rect(7, 126, 120, 10));
    next_ = new QPushButton(tr("&Next Cookie"), this);
    next_->setGeometry(du.Rect(133, 124, 53, 14));
    close_ = new QPushButton(tr("&Close"), this);
    close_->setGeometry(du.Rect(190, 124, 53, 14));
    close_->setDefault(true);
    connect(next_, &QPushButton::clicked, this, [this] { OnNext(); });
    connect(close_, &QPushButton::clicked, this, [this] { OnClose(); });

    startUp_->setChecked(WantedAtStartUp());
    file_ = std::make_unique<FortuneCookieFile>(path.isEmpty() ? ResolveDataPath(DataKind::FortuneCookies)
                                                               : path);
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
    return Settings::Read(Settings::kFortuneCookieStartUp) == 0;
}

void CFortuneCookieDialog::ShowUnreadable() {
    ShowMessage(this, StringId::FortuneUnreadable);
}

void CFortuneCookieDialog::OnNext() {
    if (!file_->ReadNext()) {
        ShowUnreadable();
        return;
    }
    text_ = file_->Cookie();
    update(panel_);
}

void CFortuneCookieDialog::OnClose() {
    Settings::Write(Settings::kFortuneCookieStartUp, startUp_->isChecked() ? 0 : 1);
    accept();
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
