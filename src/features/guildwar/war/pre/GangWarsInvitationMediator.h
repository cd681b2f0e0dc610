#pragma once

#include <memory>

#include "features/guildwar/war/pre/GangWarsInvitationView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

// The guild war's invitation from the HUD's button: its join leads the player to the
// preliminaries' NPC through the activity hall's route, and closes; without the hall it stays.
class GangWarsInvitationMediator : public host::TableMediator<GangWarsInvitationMediator> {
public:
    static constexpr const char* NAME = "GangWarsInvitationMediator";
    static constexpr std::int32_t kPreliminaries = 5128;

    GangWarsInvitationMediator();
    ~GangWarsInvitationMediator() override;
    static host::InterestTable<GangWarsInvitationMediator> Interests();

    void OnOpen();
    void OnJoin();
    void Hide();

    GangWarsInvitationView* view() const { return view_.Get(); }

private:
    void OnViewLoaded(GangWarsInvitationView& view);

    host::Handle<GangWarsInvitationView> view_;
    std::shared_ptr<GangWarsInvitationMediator*> self_;
};
