#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the life skills. At every role login and creation the demo's life skills go
// out (4030), after the other skill states. A study or a skill book (4031) is answered by 4031
// (result, kind, skill books used today) and the life skills; studying adds kExpPerStudy a time,
// a book kExpPerBook; a full bar raises the level, except at a level that needs a breakthrough,
// where the bar stays full. A breakthrough (4032) of such a full bar raises the level and is
// answered by 4032 (1, else 0) and the life skills. A making (4033) is answered by 4033 with the
// kind's product; the award request (4034) is only recorded. Every life-skill request is kept in
// order.
class LifeSkillDesk : public Desk {
public:
    static constexpr std::int32_t kExpPerStudy = 10;
    static constexpr std::int32_t kExpPerBook = 30;
    static constexpr std::int32_t kFill = 100;
    // The items of the demo bag: skill books, the breakthrough item, and the energy item.
    static constexpr std::int32_t kSkillBook = 460101;
    static constexpr std::int32_t kBreakItem = 460201;
    static constexpr std::int32_t kEnergyItem = 460301;
    static constexpr std::int32_t kDish = 7001;

    struct Skill {
        std::int32_t type = 0;
        std::int32_t lv = 0;
        std::int32_t exp = 0;
        std::int32_t books = 0;
        std::vector<std::int32_t> ids;
    };

    // Kinds 1 to 7: cooking (4) at level 3 with 20 experience and one book used today, the others
    // at level 1.
    static std::vector<Skill> DemoSkills();
    // The kinds' levels that need a breakthrough: cooking at 3.
    static bool NeedsBreakthrough(std::int32_t type, std::int32_t lv);
    // The product a making of the kind gives; 0 for a kind that makes nothing.
    static std::int32_t ProductOf(std::int32_t type);
    // Bag cells past the demo bag's own: three skill books and two breakthrough items.
    static std::vector<ItemDesk::Item> DemoItems();
    static Bytes LifeSkills(const std::vector<Skill>& skills);

    LifeSkillDesk();
    void AttachTo(GameServer& server);
    // The role also holds this much guild contribution (100006) and energy (100012) at every login.
    void SetDemoPoints(std::int32_t contribution, std::int32_t energy);
    // The life-skill requests in arrival order, command id first.
    std::vector<Bytes> Requests() const;
    std::vector<Skill> Skills() const;

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    Skill* Find(std::int32_t type);

    std::vector<Skill> skills_;
    std::vector<Bytes> requests_;
    std::pair<std::int32_t, std::int32_t> points_{-1, -1};
};

}  // namespace realm
