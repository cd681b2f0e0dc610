/*
 * Declares the mediator that ties the contribution window to the preliminaries' proxy, from the
 * opening through the list's answer to the close.
 */
#pragma once

#include <memory>

#include "features/guildwar/war/pre/GangWarsGongXianView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GuildBattlePreProxy;

// The own guild's contribution window: asks for the list when it opens and shows each answer.
class GangWarsGongXianMediator : public host::TableMediator<GangWarsGongXianMediator> {
public:
    static constexpr const char* NAME = "GangWarsGongXianMediator";

    GangWarsGongXianMediator();
    ~GangWarsGongXianMediator() override;
    static host::InterestTable<GangWarsGongXianMediator> Interests();

    void OnOpen();
    void OnList();
    void Hide();

    GangWarsGongXianView* view() const { return view_.Get(); }

private:
    void OnViewLoaded(GangWarsGongXianView& view);

    GuildBattlePreProxy* guildBattlePreProxy = nullptr;
    // Set in OnViewLoaded and reset in Hide; OnList and Hide do nothing while it is null.
    host::Handle<GangWarsGongXianView> view_;
    // Callbacks reach the mediator through this slot, which the destructor sets to null.
    std::shared_ptr<GangWarsGongXianMediator*> self_;
};
