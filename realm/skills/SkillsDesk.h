#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

class SkillDesk;

// The realm's side of the skill model. At every role login and creation, after the slots the
// combat desk sends (4003), the genre state (4020), the life skills (4030) and the practice (4040)
// go out. A skill put into a slot (21000) or a slot raised (21001) is answered by that slot
// (4002), all slots raised (21002) by the slot list (4003); a genre skill raised or reset (4021)
// by 4021 and the genre state, a point exchange (4022) by the new points (4022), a genre switch
// (4023) by 4023 and the genre state. Using the breakthrough item (7004 naming item
// kBreakItem) moves genre skill kBreakSkill's breakthrough on (4024): first its progress, then 0
// for a completed breakthrough, after the genre state with the breakthrough counted. Every skill
// request is kept in order.
class SkillsDesk : public Desk {
public:
    static constexpr std::int32_t kBreakItem = 300001;
    static constexpr std::int32_t kBreakSkill = 1103;
    static constexpr std::int32_t kBreakStep = 25;

    struct GenreSkill {
        std::int32_t id = 0;
        std::int32_t level = 0;
        std::int32_t breaks = 0;
        std::int32_t progress = 0;
    };
    struct Genre {
        std::vector<GenreSkill> skills;
        std::int32_t allPoint = 0;
        std::int32_t curGenreId = 0;
        std::int32_t exchangePoint = 0;
        std::int32_t totalExchangePoint = 0;
        std::vector<std::pair<std::int32_t, std::int32_t>> resets;
    };

    // The demo role's genre: clan 1's first genre with its three tiers, ten points.
    static Genre DemoGenre();
    // The genre's items for the demo bag: breakthrough stones, a reset pill and point tokens.
    static std::vector<ItemDesk::Item> GenreItems();

    explicit SkillsDesk(SkillDesk& slots);
    void AttachTo(GameServer& server);
    // The skill requests in arrival order, command id first.
    std::vector<Bytes> Requests() const;

    static Bytes GenrePreview(const Genre& genre);
    static Bytes LifeSkills();
    static Bytes Practice();

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);

    SkillDesk& slots_;
    Genre genre_;
    std::vector<Bytes> requests_;
};

}  // namespace realm
