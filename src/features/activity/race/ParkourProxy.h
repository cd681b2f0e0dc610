#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/activity/race/ParkourModel.h"
#include "host/mvc/Proxy.h"

struct NewMonsterPo;

// The race (activity 5115): the player's records and current race as the server last told them,
// the checkpoint the hero runs to next, the best-records text and the race's three requests. A
// logout or a return to role selection forgets the records and the current race; whether the race
// is open and whether a reward waits are kept.
class ParkourProxy : public host::Proxy, public ParkourModel, public IDataModel {
public:
    static constexpr const char* NAME = "ParkourProxy";
    static constexpr std::int32_t kActivityId = 5115;
    // The checkpoint lists ("|"-separated NPC ids in race order) of the normal and master races,
    // and the longest normal run in seconds that qualifies for the master race.
    static constexpr std::int32_t kNormalCheckpointsParam = 131;
    static constexpr std::int32_t kMasterCheckpointsParam = 132;
    static constexpr std::int32_t kMasterThresholdParam = 307;

    ParkourProxy();
    static ParkourProxy* Current();

    // ---- Requests.
    void RequestParkourInfo();
    void RequestParkourStart(std::int32_t type);
    // Reports the checkpoint NPC reached; nothing before the first record.
    void RequestParkourNext(std::int32_t id);

    // ---- The server's answers.
    void ResponeParkourInfo(std::vector<ParkourInfoVO> list, ParkourVO vo);
    void ResponeParkourStart(std::int32_t result);
    // The activity's open and close messages.
    void SetOpen(bool open);
    void Reset() override;

    // ---- What the screens read.
    // The row of the current checkpoint's NPC; none without a race, its record or its list, or
    // past the list's end.
    const NewMonsterPo* GetParkourNpcInfo() const;
    // One line per record: the type's best time and holder (the holder escaped for rich text).
    std::string GetHistory() const;
    // Starts the walk to the current checkpoint, whose talk opens on arrival; nothing without one.
    void MoveToCheckpoint() const;
    // System parameter 307 (0 when missing or empty).
    static std::int32_t MasterThreshold();
};
