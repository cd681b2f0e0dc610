#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The companions of the demo role: four of them (云中鹤 in battle at position 0, 铁掌僧 at
// position 2, a locked 小书童 and an untrained one), reset at every role entry. The list (19102),
// the companion in battle (19121), the dead list (19124: 铁掌僧, 30 s) and the attributes (19125) are
// answered; level-ups by item and one-key (19114, 19116, followed by the new power, 19133), the
// line-up (19117), lock (19118), battle or rest (19119, followed by 19121), the priority (19120),
// rename (19112) and decompose (19132) change the companions and answer; a revival request (19123)
// is answered with 19122 and 0 seconds. 铁掌僧 stands with every aptitude at its cap and
// breakthroughs left: a foster (19128) raises each aptitude by 10 a time (five times for the
// one-key foster) up to the cap, a breakthrough (19129) of a capped companion raises the caps by
// 100, and a devour (19130) takes the others named for 50 awakening experience each, 300 a level;
// what cannot be done is not answered. A passive-skill study (19131) adds the skill, in place of
// the first unlocked one when four slots are full; a rebirth (19127) counts one more and keeps the
// level. A test can make the next reply of a command a refusal.
class CompanionDesk : public Desk {
public:
    struct Companion {
        std::int64_t id = 0;
        std::string name;
        std::int32_t templateId = 0;
        std::int32_t lv = 1;
        std::int32_t exp = 0;
        std::int32_t growth = 1000;
        std::int32_t aptitude = 500;  // every current aptitude
        std::int32_t cap = 500;       // every cap
        std::int32_t isLock = 0;
        std::int32_t order = -1;
        std::int32_t isFight = 0;
        std::int64_t power = 0;
        std::int32_t breaktrough = 0;
        std::int32_t devourLv = 0;
        std::int32_t devourExp = 0;
        std::int32_t rebirthCount = 0;
        std::vector<std::int32_t> passive{};  // passive skills, in slot order
    };
    struct Request {
        std::int32_t commandId = 0;
        std::int64_t id = 0;
        bool operator==(const Request&) const = default;
    };

    static constexpr std::int32_t kRebirthPill = 100032;
    static constexpr std::int32_t kSkillBook = 106312;  // the book of passive skill 3002
    static constexpr std::int32_t kLockItem = 106411;
    // What fostering costs besides copper.
    static constexpr std::int32_t kFosterPill = 106150;
    static std::vector<Companion> Demo();
    // The companion experience items 106001 to 106003, a companion card, ten rebirth pills, a skill
    // book, three lock items and the foster pills, for the demo bag.
    static std::vector<ItemDesk::Item> DemoItems();
    // The foster pills alone: the companion in battle can be fostered without experience items.
    static std::vector<ItemDesk::Item> FosterItems();

    explicit CompanionDesk(std::vector<Companion> companions = Demo());

    void AttachTo(GameServer& server);
    // The next reply to the command carries this result byte alone (2 and up: a refusal).
    void RefuseNext(std::int32_t commandId, std::uint8_t result);
    std::vector<Request> Requests() const;
    std::vector<Companion> Companions() const;

    // The payloads, command id first.
    static Bytes ListMessage(const std::vector<Companion>& companions);
    static Bytes FightInfoMessage(const Companion* fighting, std::int32_t totalLevel);
    static Bytes DeadMessage(std::int64_t id, std::uint8_t seconds);
    static Bytes DeadListMessage(const std::vector<std::pair<std::int64_t, std::uint8_t>>& dead);

private:
    void OnRequest(GameServer& server, std::int32_t command, const Bytes& payload);
    Companion* Find(std::int64_t id);
    // The answer to a foster, a breakthrough or a devour.
    std::optional<Bytes> Training(std::int32_t command, std::int64_t id, const Bytes& payload);
    std::int32_t TotalLevel() const;

    std::vector<Companion> demo_;
    std::vector<Companion> companions_;
    // The dead companions and their seconds: a revived one leaves, so a later list does not bring it
    // back.
    std::vector<std::pair<std::int64_t, std::uint8_t>> dead_{{5002, 30}};
    std::int32_t priority_ = 1;
    std::map<std::int32_t, std::uint8_t> refusals_;
    std::vector<Request> requests_;
};

}  // namespace realm
