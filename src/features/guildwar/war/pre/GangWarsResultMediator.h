#pragma once

#include <memory>

#include "features/guildwar/war/pre/GangWarsResultView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GuildBattlePreProxy;

// The preliminaries' match result, closed by its button, by the day's result and on a scene load.
class GangWarsResultMediator : public host::TableMediator<GangWarsResultMediator> {
public:
    static constexpr const char* NAME = "GangWarsResultMediator";

    GangWarsResultMediator();
    ~GangWarsResultMediator() override;
    static host::InterestTable<GangWarsResultMediator> Interests();

    void OnOpen();
    void Hide();

    GangWarsResultView* view() const { return view_.Get(); }

private:
    void OnViewLoaded(GangWarsResultView& view);

    GuildBattlePreProxy* guildBattlePreProxy = nullptr;
    host::Handle<GangWarsResultView> view_;
    std::shared_ptr<GangWarsResultMediator*> self_;
};
