#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the hundred-weapons raid. An entry (24000) runs one scripted raid for that
// connection: the camp (24007, the shadow camp), the camp scores with a count-down (24001), the
// match of two raids (24005), a wave's monsters (24003) and its result (24002), the final result
// (24004 kind 1) and leaving (24008), each at its second after the entry. A ranking asked for
// (24004 with the camp) is answered at once (kind 0).
class HundredDesk : public Desk {
public:
    static constexpr std::int32_t kCamp = 1;
    static constexpr std::int32_t kWaitSeconds = 20;
    static constexpr std::int32_t kWaves = 3;
    // The seconds after the entry at which each step goes out.
    static constexpr double kCampAt = 0.5, kCampInfoAt = 1.0, kMatchAt = 8.0, kMonstersAt = 9.0,
                            kWaveAt = 11.0, kResultAt = 13.0, kLeaveAt = 16.0;

    struct Entry {
        std::string name;
        std::int32_t value = 0;  // the score of a rank entry, the clan of a match entry
    };

    void AttachTo(GameServer& server);

    // The payloads, command id first.
    static Bytes CampInfo(std::int32_t camp, std::int32_t leftTime, std::int32_t shadowScore,
                          std::int32_t windyScore, std::int32_t wave, std::int32_t allWave);  // 24001
    static Bytes WaveInfo(std::int32_t success, std::int32_t myWave, std::int32_t myTime,
                          std::int32_t oppositeWave, std::int32_t oppositeTime, std::int32_t allWave,
                          std::int32_t score, const std::string& award, std::int32_t finish);  // 24002
    static Bytes Monsters(std::int32_t leftTime, std::int32_t myWave, std::int32_t oppositeWave,
                          std::int32_t mine, std::int32_t allMine, std::int32_t theirs,
                          std::int32_t allTheirs);  // 24003
    static Bytes Ranks(std::int32_t shadowScore, const std::vector<Entry>& shadow, std::int32_t windyScore,
                       const std::vector<Entry>& windy, std::int32_t myScore, const std::string& award,
                       std::int32_t kind);  // 24004
    static Bytes Match(const std::vector<Entry>& shadow, const std::vector<Entry>& windy,
                       std::int32_t shadowRaidId,
                       std::int32_t windyRaidId);  // 24005
    static Bytes Bye();                            // 24006
    static Bytes RaidCamp(std::int32_t camp);      // 24007
    static Bytes Leave();                          // 24008

    // The scripted raid's rankings and result.
    static Bytes DemoRanks(std::int32_t kind);

private:
    void OnEnter(GameServer& server);
    void OnRank(GameServer& server, const Bytes& payload);
};

}  // namespace realm
