#pragma once

#include <cstdint>
#include <memory>

#include "features/guildwar/boss/GangLingzhu_BoxView.h"
#include "features/guildwar/boss/GuildBossPo.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class GangLingZhuProxy;
class RoleInfoProxy;

// The guild lord's treasure boxes: after a kill the boxes come in timed waves; the panel shows the
// boss, the guild's kill time, the wave, the boxes left and the time to the next wave, and hands
// over to the win window when the last wave ends. It acts only in the boss scene.
class GangLingZhu_BoxMediator : public host::TableMediator<GangLingZhu_BoxMediator> {
public:
    static constexpr const char* NAME = "GangLingZhu_BoxMediator";
    // The boss scene's kind in the scene table.
    static constexpr std::int32_t kBossSceneSubType = 3;
    // The waves' length the panel assumes when it is set up during a wave.
    static constexpr std::int32_t kSetUpWaveSeconds = 30;

    GangLingZhu_BoxMediator();
    ~GangLingZhu_BoxMediator() override;
    static host::InterestTable<GangLingZhu_BoxMediator> Interests();

    // No current scene, or a scene of the boss's kind.
    static bool InBossScene();

    void OnBoxNum(std::int32_t boxes);
    void HidePanel();
    void SetUp(std::int32_t boxes);
    void UpdateBoxNum(std::int32_t boxes);
    // One second of the wave sequence; false once the sequence has ended.
    bool WaveStep();

    GangLingzhu_BoxView* mypanel() const { return view_.Get(); }
    GuildBossPo po;
    std::int32_t treasureFreshNum = 0;
    std::int32_t updateBoxTimer = 0;
    bool IsOpenView = false;
    bool isFirstUpdate = false;
    bool isUpdateBoxNum = false;

private:
    void OnViewLoaded(GangLingzhu_BoxView& view, std::int32_t boxes);
    void ShowWave();
    void EndWaves();
    static host::Task Waves(std::weak_ptr<GangLingZhu_BoxMediator*> self);

    GangLingZhuProxy* proxy = nullptr;
    RoleInfoProxy* roleinfoproxy = nullptr;
    bool loading_ = false;
    std::int32_t pending_ = 0;
    host::Handle<GangLingzhu_BoxView> view_;
    std::shared_ptr<GangLingZhu_BoxMediator*> self_;
};
