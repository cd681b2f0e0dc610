#pragma once

#include <cstdint>
#include <memory>

#include "features/guildwar/war/pre/GangWarsYuSaiView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GuildBattlePreProxy;
class Timer;

// The preliminaries' score window: asks for the ranking when it opens and draws each answer,
// counting down to the next match.
class GangWarsYuSaiMediator : public host::TableMediator<GangWarsYuSaiMediator> {
public:
    static constexpr const char* NAME = "GangWarsYuSaiMediator";
    static constexpr std::int32_t kSeriesParam = 205;

    GangWarsYuSaiMediator();
    ~GangWarsYuSaiMediator() override;
    static host::InterestTable<GangWarsYuSaiMediator> Interests();

    void OnOpen();
    void OnScores();
    void Tick();
    void Hide();

    GangWarsYuSaiView* view() const { return view_.Get(); }
    std::int32_t curGangWarsTime = 0;

private:
    void OnViewLoaded(GangWarsYuSaiView& view);
    void StopTimer();

    GuildBattlePreProxy* guildBattlePreProxy = nullptr;
    std::shared_ptr<Timer> gangWarsInfoTimer;
    host::Handle<GangWarsYuSaiView> view_;
    std::shared_ptr<GangWarsYuSaiMediator*> self_;
};
