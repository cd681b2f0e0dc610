#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the camps: one camp record for whoever asks (the shares 45 and 55, no camp
// yet, rank 2 with its 100 points toward rank 3, the kill reward of 10 kills reached), the join
// and the change (camp 2 recommended, a change costing 500 ingots), the rank-up, the kill reward,
// the recommendation, the price and the camp ground's scene.
class CampDesk : public Desk {
public:
    // The camp ground a role with a camp is sent to: the camp battle scene.
    static constexpr std::int32_t kCampScene = 4007;
    static constexpr std::int32_t kTopGrade = 109;

    struct Record {
        std::int32_t zhangJianNum = 45;
        std::int32_t yinRenNum = 55;
        std::int32_t camp = 0;
        std::int32_t grade = 2;
        std::int32_t exp = 100;
        std::int32_t killNum = 10;
        std::int32_t maxKillNum = 10;
        std::int32_t limitCamp = 0;
        std::int32_t recommendCamp = 2;
        std::int32_t needGold = 500;
    };

    void AttachTo(GameServer& server);
    Record Current() const;
    // The camp requests heard, command ids in order.
    std::vector<std::int32_t> Heard() const;

    // The payloads, command id first.
    static Bytes BasicInfo(const Record& record);                                           // 19301
    static Bytes JoinAnswer(std::int32_t command, std::uint8_t result, std::uint8_t camp);  // 19302, 19303
    static Bytes JunJieUp(std::uint8_t result, std::int32_t grade, std::int32_t exp);       // 19304
    static Bytes Recommend(const Record& record);                                           // 19305
    static Bytes KillReward(std::uint8_t result, std::int32_t killNum, std::int32_t maxKillNum);  // 19307
    static Bytes ChangeInfo(const Record& record);                                                // 19308
    static Bytes Enter(std::uint8_t result, std::int32_t sceneId);                                // 19309
    static Bytes PvpScores(const std::vector<std::int32_t>& six);                                 // 18428
    static Bytes DieLost(const std::string& killer, const std::string& items);                    // 18429

private:
    void OnRequest(GameServer& to, std::int32_t id, const Bytes& payload);

    Record record_;
    std::vector<std::int32_t> heard_;
};

}  // namespace realm
