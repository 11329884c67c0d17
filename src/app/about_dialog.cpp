/*
 * Fills a fixed box in its constructor: an icon beside rich text, and below them a lone OK button
 * that closes it.
 */
#include "app/about_dialog.h"

#include "resources/artwork/artwork.h"
#include "resources/strings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDialog100"));
    setWindowTitle(tr("About Tessarine"));
    auto* icon = new QLabel(this);
    // The image is requested for this widget's device pixel ratio, so that it suits scaled
    // screens.
    icon->setPixmap(QPixmap::fromImage(ArtworkIcon(IconId::Application, 32, devicePixelRatioF())));
    auto* text =
        new QLabel(tr("<b>%1</b><br>Version %2<br>A personal planner.<br>Copyright © Zemrik International")
                       .arg(LoadString(StringId::AppTitle), QStringLiteral("1.0")),
                   this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Made without a parent: addLayout below hands the row to the dialog's layout, which then owns
    // it.
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
