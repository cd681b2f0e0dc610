#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/guildwar/war/final/GangWarsFinalMiniMap.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

#include <glm/glm.hpp>

class GuildBattlePreProxy;
class ReviveProxy;
class Timer;

// The finals' mini-map: the own side's players, the ShenZhang and the ZuZhouHua places with their
// count-downs, refreshed from the server once a second; opened in its revive form after the
// player's death, it offers three revive points for 6 seconds and takes the middle one when the
// time runs out.
class GangWarsFinalMiniMapMediator : public host::TableMediator<GangWarsFinalMiniMapMediator> {
public:
    static constexpr const char* NAME = "GangWarsFinalMiniMapMediator";
    static constexpr std::int32_t kReviveSeconds = 6;

    GangWarsFinalMiniMapMediator();
    ~GangWarsFinalMiniMapMediator() override;
    static host::InterestTable<GangWarsFinalMiniMapMediator> Interests();

    void OnOpen(const std::int32_t* body);
    void Hide();
    void OnMapInfo();
    void OnReviveAtOnce();
    // One second of the open window.
    void Tick();
    void OnReviveButton(const host::Handle<GangWarsFinalMiniMapReviveButton>& button);
    void OnConfirm();

    // The marker's local position for a world position in hundredths.
    static glm::vec3 MarkerPosition(std::int32_t x, std::int32_t z);

    GangWarsFinalMiniMap* view() const { return view_.Get(); }
    std::vector<host::Handle<GangWarsFinalMiniMapPointInfo>> miniMapList;
    std::int32_t type = 0;
    std::int32_t curShenZhangTime = -1;
    std::int32_t curZuZhouHuaTime = -1;
    std::int32_t curReviveTime = -1;
    std::int32_t curReviveWay = -1;
    std::vector<std::string> reviveWay;

private:
    void OnViewLoaded(GangWarsFinalMiniMap& view);
    void Fill();
    void WireClicks();
    void FixedTexts();
    void ReadReviveWays();
    // The way at `index` of the scene's four, none unless there are exactly four.
    std::optional<std::int32_t> WayAt(std::size_t index) const;
    void DrawShenZhangTime();
    void DrawZuZhouHuaTime();
    void StopTimer();

    GuildBattlePreProxy* guildBattlePreProxy = nullptr;
    ReviveProxy* reviveProxy = nullptr;
    std::shared_ptr<Timer> timer;
    host::Handle<GangWarsFinalMiniMap> view_;
    std::shared_ptr<GangWarsFinalMiniMapMediator*> self_;
};
