#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/guildwar/boss/BossTipsView.h"
#include "features/guildwar/boss/GuildBossPo.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GangLingZhuProxy;
class ItemCellView;

// The guild lord's detail window: one boss of the ladder at a time, paged by the arrows, and the
// leaders' set-target request with its refusals.
class BossTipMediator : public host::TableMediator<BossTipMediator> {
public:
    static constexpr const char* NAME = "BossTipMediator";
    static constexpr std::int32_t kLeader = 999;
    static constexpr std::int32_t kViceLeader = 40;

    BossTipMediator();
    ~BossTipMediator() override;
    static host::InterestTable<BossTipMediator> Interests();

    void OnPopup(std::int32_t bossId);
    void InitView(std::int32_t bossId);
    void setTarget(std::int32_t bossId);
    void Close();

    BossTipsView* myPanel() const { return view_.Get(); }
    std::int32_t CurPage = 0;

private:
    void OnViewLoaded(BossTipsView& view, std::int32_t bossId);
    void HistoryFastestOrOnWheelFastest(BossTipsView& view, std::int32_t bossId);

    GangLingZhuProxy* proxy = nullptr;
    GuildBossPo po;
    std::vector<host::Handle<ItemCellView>> list;
    host::Handle<BossTipsView> view_;
    std::shared_ptr<BossTipMediator*> self_;
};
