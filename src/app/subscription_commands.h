#pragma once
// Insert > Calendar Subscriptions: runs the dialog on the subscribed URLs and keeps what it gives; and
// the fetching of those calendars on a timer, after which the Diary shows them anew. A command target the
// frame's router asks after the view.
#include "binder/command_router.h"
#include "sync/subscriptions.h"

#include <functional>

class CSubscriptionsDialog;
class CTessarineView;

class SubscriptionCommands : public CommandTarget {
public:
    explicit SubscriptionCommands(CTessarineView& view);

    // Fetches the calendars now and every few hours from then on.
    void Start() { refresher_.Start(); }
    // Runs the dialog (modal by default) and gives its result code; tests answer it instead.
    void SetDialogRunner(std::function<int(CSubscriptionsDialog&)> run) { run_ = std::move(run); }
    SubscriptionRefresher& Refresher() { return refresher_; }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

private:
    CTessarineView& view_;
    SubscriptionRefresher refresher_;
    std::function<int(CSubscriptionsDialog&)> run_;
};
