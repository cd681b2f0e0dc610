#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/guildwar/boss/GuildBossPo.h"
#include "features/guildwar/boss/InspireView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GangLingZhuProxy;

// The guild lord's inspire window: shows the rule and the bonus reached, asks for confirmation and
// inspires while the player can pay and the boss's cap is not reached.
class InspireViewMediator : public host::TableMediator<InspireViewMediator> {
public:
    static constexpr const char* NAME = "InspireViewMediator";

    InspireViewMediator();
    ~InspireViewMediator() override;
    static host::InterestTable<InspireViewMediator> Interests();

    void OnShow(std::int32_t bossId);
    void Draw();
    void Confirm();
    void Inspire();
    void Close();
    // 一 to 十 for 1 to 10; empty for any other number.
    static std::string Numeral(std::int32_t value);

    InspireView* mypanel() const { return view_.Get(); }
    std::int32_t CurBossId = 0;
    std::int32_t Curcost = 0;
    std::int32_t CurImprove = 0;

private:
    void OnViewLoaded(InspireView& view);

    GangLingZhuProxy* proxy = nullptr;
    GuildBossPo po;
    std::int32_t currency_ = 0;
    host::Handle<InspireView> view_;
    std::shared_ptr<InspireViewMediator*> self_;
};
