#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "map/tavern/BotView.h"

class BotProxy;

// The drinking panel: opened from the chat bar's drinking button, hidden after a start or continue
// request and on leaving the area, redrawn when the counts or the bag change. A tap on the world
// outside the screens asks to stop drinking.
class BotMediator : public host::TableMediator<BotMediator> {
public:
    static constexpr const char* NAME = "BotMediator";

    BotMediator();
    ~BotMediator() override;
    static host::InterestTable<BotMediator> Interests();

    void Open();
    void Hide();
    void refreshState();
    void OnPointerOnNone();
    BotView* view() const { return view_.Get(); }

    BotProxy* botProxy = nullptr;

private:
    BotProxy* Proxy();

    host::Handle<BotView> view_;
    std::shared_ptr<BotMediator*> self_;
};
