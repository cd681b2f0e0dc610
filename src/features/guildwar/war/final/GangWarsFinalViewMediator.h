/*
 * Declares the mediator that opens and closes the participants window and keeps its state in
 * between: the open view and a shared cell for callbacks.
 */
#pragma once

#include <memory>

#include "features/guildwar/war/final/GangWarsFinalJoinView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GuildBattlePreProxy;

// The own guild's finals participants, reopened with the new rows by each 19555.
class GangWarsFinalViewMediator : public host::TableMediator<GangWarsFinalViewMediator> {
public:
    static constexpr const char* NAME = "GangWarsFinalViewMediator";
    static constexpr std::int32_t kFinalsParam = 209;

    GangWarsFinalViewMediator();
    ~GangWarsFinalViewMediator() override;
    static host::InterestTable<GangWarsFinalViewMediator> Interests();

    void OnOpen();
    void Hide();

    GangWarsFinalJoinView* view() const { return view_.Get(); }

private:
    void OnViewLoaded(GangWarsFinalJoinView& view);

    GuildBattlePreProxy* guildBattlePreProxy = nullptr;
    host::Handle<GangWarsFinalJoinView> view_;
    // Points to this object until the destructor nulls it, so callbacks go through it and not
    // through a raw this.
    std::shared_ptr<GangWarsFinalViewMediator*> self_;
};
