#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the skill buttons: on every role login and creation the player's skill
// slots (4003) go out before the answer, and every cast is kept, the hero's (18401) and the
// companion's (18421). A test, or the demo, may script a skill-locking buff on the hero, sent
// (18404) after the next cast, and its lifting after the cast after that.
class SkillDesk : public Desk {
public:
    static constexpr std::int32_t kRoleLogin = ProtocolIn::CMD_LOGIN;
    static constexpr std::int32_t kCast = ProtocolIn::CMD_MAP_ATK;
    // The fixture's skill-locking buff and its uid on the hero.
    static constexpr std::int32_t kLockBuff = 500101;
    static constexpr std::int32_t kLockBuffUid = 61;

    struct Slot {
        std::int32_t id = 0;
        std::int32_t level = 0;
        std::int32_t skillId = 0;
    };
    // One cast as it arrived: the six int32 fields in wire order.
    struct Cast {
        std::int32_t command = 0;
        std::int32_t target = 0;
        std::int32_t skill = 0;
        std::int32_t x = 0, z = 0;
        std::int32_t posX = 0, posZ = 0;
    };

    // The demo role's slots: the base attack and clan 1's three skills.
    SkillDesk();
    void SetSlots(std::vector<Slot> slots);
    std::vector<Slot> Slots() const;
    // After the next cast the hero (world id) carries the locking buff; after the one after it,
    // the buff is gone again.
    void ScriptLockBuff(std::int32_t heroId);
    void AttachTo(GameServer& server);

    std::vector<Cast> Casts() const;

    static Bytes SlotList(const std::vector<Slot>& slots);
    // 18404 for one buff entry on the target: left time 0 lifts it.
    static Bytes BuffChange(std::int32_t targetId, std::int32_t uid, std::int32_t buffId,
                            std::int32_t leftTime);
    // A cast payload (command id included); none when it is not one or is cut short.
    static std::optional<Cast> Parse(const Bytes& payload);

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);

    std::vector<Slot> slots_;
    std::vector<Cast> casts_;
    std::optional<std::int32_t> lockHero_;
    int lockStep_ = 0;
};

}  // namespace realm
