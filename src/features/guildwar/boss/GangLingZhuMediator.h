#pragma once

#include <memory>

#include "features/guildwar/boss/GangLingzhuView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GangLingZhuProxy;

// The guild lord window: asks for the records and the target, opens once both are in, draws a card
// per boss of the ladder and enters the fight while the activity is open.
class GangLingZhuMediator : public host::TableMediator<GangLingZhuMediator> {
public:
    static constexpr const char* NAME = "GangLingZhuMediator";

    GangLingZhuMediator();
    ~GangLingZhuMediator() override;
    static host::InterestTable<GangLingZhuMediator> Interests();

    void OnOpenRequest();
    void OnRecord();
    void RefreshCards();
    void ShowGo();
    void EnterFight();
    void Close();

    GangLingzhuView* mypanel() const { return view_.Get(); }

private:
    void OnViewLoaded(GangLingzhuView& view);

    GangLingZhuProxy* proxy = nullptr;
    host::Handle<GangLingzhuView> view_;
    std::shared_ptr<GangLingZhuMediator*> self_;
};
