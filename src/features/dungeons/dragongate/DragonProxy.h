#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/dungeons/dragongate/DragonModel.h"
#include "host/mvc/Proxy.h"

// The dragon gate: the player's and the team's progress, the gate the team is due to challenge,
// the card picks, drops, first teams and boss health as the server last told them, and the
// feature's requests. Every answer is announced by a notification.
class DragonProxy : public host::Proxy, public IDataModel, public DragonModel {
public:
    static constexpr const char* NAME = "DragonProxy";
    // The activity row of the dragon gate (the team size and the team-platform target).
    static constexpr std::int32_t kActivityId = 5140;
    // Required progress counts of the gate scenes after the first, the gate scenes in order, the
    // three durations of the screens and the last gate's dungeon.
    static constexpr std::int32_t kSceneCountsParam = 293;
    static constexpr std::int32_t kScenesParam = 294;
    static constexpr std::int32_t kTimesParam = 299;
    static constexpr std::int32_t kLastGateParam = 301;

    DragonProxy();
    static DragonProxy* Current();

    // ---- Requests.
    void RequestDragonChallenge();                            // 19590
    void RequestDragonEnterGate(std::int32_t raidId);         // 19591
    void RequestDragonSelectOne(std::int32_t index);          // 19592, for `curRaidId`
    void RequestDragonGetLast();                              // 19593
    void RequestDragonGetTeamProgress();                      // 19594
    void RequestDragonGetFirstTeamInfo(std::int32_t raidId);  // 19595
    void RequestDragonBossHpInfo();                           // 19597
    void RequestDragonLeaveScene();                           // 19599

    // ---- The server's answers.
    void ResponseDragonChallenge(std::int32_t sceneId);
    void ResponseDragonEnterGate(std::int32_t result, std::int32_t raidId);
    void ResponseDragonSelectOne(DragonSelectOneVO vo);
    void ResponseDragonGetLast(DragonGetLastVO vo);
    void ResponseDragonGetTeamProgress(std::vector<std::optional<DragonGetTeamProgressVO>> list);
    void ResponseDragonGetFirstTeamInfo(DragonGetFirstTeamInfoVO vo);
    void ResponseDragonDropInfo(DragonDropInfoVO vo);
    void ResponseDragonBossHpInfo(DragonBossHpInfoVO vo);
    void ResponseDragonAlert(std::int32_t type, const std::string& tip);

    // The first gate of the chain: the dungeon of the first gate row of parameter 294's first
    // scene; 0 without the parameter or such a row.
    static std::int32_t FirstGate();
    // The table's highest gate (its dungeon id); with no gates in the table, one below the
    // largest id, so that a gate after it can still be counted.
    static std::int32_t LastGate();
    // A "|"-separated system parameter's parts; none when it is missing or empty.
    static std::vector<std::string> ParamParts(std::int32_t id);

    void Reset() override;
};
