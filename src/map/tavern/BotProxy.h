#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

class Hero;
struct UserItemVo;

// Tavern drinking: the counts the server reported (bouts left today, drinks left in the bout),
// whether the player sits drinking, who drinks in the area, and the start, continue and stop
// requests. It also runs the hero's drinking-area, story-line area and rumour-NPC checks. Tuning is system
// parameter 248: "item|drinks per bout|bouts per day|scene|x|y|z|radius".
class BotProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "BotProxy";
    static constexpr std::int32_t kTuningParam = 248;
    static constexpr std::int32_t kRumorParam = 470;
    // The next bout starts by itself this long after its offer opens, unless the player answers.
    static constexpr std::int32_t kNextBoutSeconds = 10;

    BotProxy();
    static BotProxy* Current();
    void Reset() override;

    std::int32_t maxPoints() const;
    std::int32_t maxBotTime() const;
    // The drinking item's id, 0 without the tuning.
    std::int32_t botItemId() const;
    bool inBotArea();
    void validateHeroInBotArea();
    // The first story-line area of the scene that the hero stands strictly inside and whose line
    // has not opened its dialog in this run opens it; one per call.
    void validateHeroInSceneDescArea();
    void validateHeroInSceneCloseToNpcArea();
    void gotoBotArea() const;
    void requestCostItem();
    void requestBot();
    void stopBotRequest() const;
    // 7004 for the item's cell (looked up by id when the index is negative).
    void useItem(const UserItemVo& item) const;
    void continueBot();
    void requestBotResponse();
    void stopBotResponse();
    bool showBotBulletScreen(std::int64_t role);
    void standUp() const;
    // The drinking state of one role (7033): state 1 drinking, bouts used today, drinks taken in the
    // bout, the role, and a role that left.
    void OnBotState(std::int32_t state, std::int32_t turnsUsed, std::int32_t pointsUsed, std::int64_t roleId,
                    std::int64_t leftRoleId);
    std::int32_t RumorRad();

    bool InBot() const { return inBot_; }

    std::int32_t todayLeftBotTime = 0;
    std::int32_t currentLeftTime = 0;
    std::optional<std::vector<std::int64_t>> inBotAreaPlayers;
    std::int32_t rumorRad = 0;
    std::set<std::int32_t> m_CurrentSceneDescIdHs;
    bool lastInBotArea = false;

    // Within one run each story line opens its dialog once; nothing else empties the set.
    void ResetSceneDescId() { m_CurrentSceneDescIdHs.clear(); }

private:
    std::vector<std::string> Tuning() const;
    bool CacheArea();

    bool inBot_ = false;
    bool areaCached_ = false;
    std::int32_t scene_ = 0;
    float x_ = 0, y_ = 0, z_ = 0, dis_ = 0;
};
