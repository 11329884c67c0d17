/*
 * Joins the subscriptions dialog, the stored settings and the refresher: an accepted dialog stores
 * its URLs and hours before fetching starts again, and each update reloads the diary themes.
 */
#include "app/subscription_commands.h"

#include "binder/tessarine_view.h"
#include "dialogs/subscriptions_dialog.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "sections/diary/diary_theme_command.h"

SubscriptionCommands::SubscriptionCommands(CTessarineView& view) : view_(view) {
    // With the view as context, Qt drops the connection when the view is destroyed.
    QObject::connect(&refresher_, &SubscriptionRefresher::Updated, &view_,
                     [this] { ReloadDiaryThemes(view_); });
}

bool SubscriptionCommands::OnCommand(int id) {
    if (id != Cmd::Subscriptions)
        return false;
    CSubscriptionsDialog dialog(SubscriptionUrls(), Settings::Read(Settings::kSubscriptionHours), &view_);
    // A cancelled dialog changes nothing, yet the command counts as handled.
    if ((run_ ? run_(dialog) : dialog.exec()) != QDialog::Accepted)
        return true;
    SetSubscriptionUrls(dialog.Urls());
    Settings::Write(Settings::kSubscriptionHours, dialog.Hours());
    refresher_.Start();
    return true;
}

bool SubscriptionCommands::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::Subscriptions)
        return false;
    state.enabled = true;
    return true;
}
