#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The stove. At every role login (1002) or creation (1007) the server tells the stove's state
// (7053): level 3 in its material phase, one of the week's ten openings made, no material list
// yet. The material request (7050, int32 0 then byte 0) is answered with the list of the demo's
// bag (five wound potions and two double-experience pills, which the bag holds); the reset (byte
// 1) with a list the bag lacks (nine odds and ends, three smelting stones, two furnace ashes) and
// the state again with one reset more. An opening (7052) is answered with eight rewards, the
// fourth won (7052), and the state with one opening more and the stove idle; a claim (7054) puts
// the won reward in the bag's second last cell (7000), the claims of a login gathering there. A feed (7051)
// adds 50 experience, a level each time the level's 100 × level fill up (to 15), and answers the level and
// experience. The market inquiry (8039) finds a booth for the smelting stone and none for anything else. With
// experience items set, every login also puts that many of the stove's experience item in the bag's last
// cell, and each feed takes one. Every request is kept for the tests.
class StoveDesk : public Desk {
public:
    static constexpr std::int32_t kStove = ProtocolIn::CMD_STOVE;

    struct Material {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
    };
    struct State {
        std::int32_t level = 3;
        std::int32_t exp = 40;
        std::int32_t resets = 0;
        std::int32_t perRound = 5;
        std::int32_t openings = 1;
        std::int32_t roundItemId = 105148;
        std::int32_t roundItemCount = 2;
        std::int32_t isOpen = 1;
    };
    struct Request {
        std::int32_t commandId = 0;
        std::int32_t flag = 0;  // 7050: 0 the materials, 1 a reset
    };
    struct Reward {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
    };
    // One entry of the market inquiry: the item, the currency named and the count missing.
    struct Inquiry {
        std::int32_t itemId = 0;
        std::int32_t currency = 0;
        std::int32_t count = 0;
    };
    static constexpr std::int32_t kWonIndex = 3;
    static constexpr std::int32_t kExpItem = 105201;
    static constexpr std::int32_t kExpPerFeed = 50;
    static constexpr std::int32_t kExpItemCell = 40;
    // The bag cell the claimed rewards gather in.
    static constexpr std::int32_t kRewardCell = 39;
    static constexpr std::int32_t kBoothItem = 105311;
    static constexpr std::int64_t kBoothRole = 2000099;
    static constexpr std::int32_t kBoothPrice = 30;

    // What the bag holds, and what it lacks.
    static std::vector<Material> PresentMaterials();
    static std::vector<Material> MissingMaterials();
    static std::vector<Reward> Rewards();

    void AttachTo(GameServer& server);
    // That many of the stove's experience item at every login; 0 (the default) puts none.
    void SetExperienceItems(std::int32_t count);
    std::vector<Request> Requests() const;

    // The payloads, command id first.
    static Bytes StateMessage(const State& state);
    static Bytes Materials(const std::vector<Material>& list);
    // The flag of a 7050 request (command id included); none for another command or one cut short.
    static std::optional<std::int32_t> ParseAsk(const Bytes& payload);
    static Bytes RewardMessage(const std::vector<Reward>& rewards, std::int32_t won);
    static Bytes ExpMessage(std::int32_t level, std::int32_t exp);
    // The entries of an 8039 inquiry (command id included); none for one cut short.
    static std::optional<std::vector<Inquiry>> ParseInquiry(const Bytes& payload);
    // The answer: a booth of one good for the booth item, none for the others.
    static Bytes InquiryAnswer(const std::vector<Inquiry>& entries);

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    Bytes ExpItems() const;

    State state_;
    std::int32_t expItemsAtLogin_ = 0;
    std::int32_t expItems_ = 0;
    std::int32_t rewardsClaimed_ = 0;
    std::vector<Request> requests_;
};

}  // namespace realm
