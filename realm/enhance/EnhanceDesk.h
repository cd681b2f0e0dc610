#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The enhancement side: the slot levels and gem holes, the advancement stages. At every role
// login (1002) or creation (1007) the server tells the eight slots (7016) and the activated
// stages (16004). A strengthening (7017) of a slot below the top whose materials the bag holds
// takes them (the bag's changes, through the item desk) and answers the slot's new level (7016);
// one the bag cannot pay, or at the top, goes unanswered. The one-key strengthening (7027)
// strengthens every slot the bag can pay once, in slot order, and answers the changed slots
// (7016), or the scripted reply. Activating the next stage (16001), washing a stage (16002) and
// keeping its wash (16003) answer the stage (16004). Scripted faults: a 7016 for slot 9 in place
// of the strengthening's answer, a 16004 for stage 0 in place of the activation's.
// The gem requests move gems between the holes and the bag, each answered by the bag's changes and
// the slot (7016), then the reply (byte result 1); one that does not fit the holes or the bag
// answers 0 and changes nothing. Putting a gem in (7060) needs an open empty hole and the gem in the
// bag; taking it out (7061) a gem in the hole and a free bag cell. A compose (7062) of a known
// recipe takes its inputs from the bag and gives the made gem. A quick compose (7063) takes the
// used gems from the bag, charges the bought ones in copper, and puts the made gem into the named
// hole (or the bag for slot 0); opening a locked hole (7064) charges 20000 copper. Copper is
// charged only while the desk keeps a balance (one given at login, credited by CreditCopper), each
// charge telling the new amount of 100002. Scripted faults: 7062 and 7064 answer 0. Every request
// is kept for the tests.
class EnhanceDesk : public Desk {
public:
    static constexpr std::int32_t kSlots = 8;
    static constexpr std::int32_t kTopLevel = 100;
    static constexpr std::int32_t kCopper = 100002;
    static constexpr std::int32_t kOpenHolePrice = 20000;

    using Cost = std::vector<std::pair<std::int32_t, std::int32_t>>;
    struct Slot {
        std::int32_t level = 0;
        std::array<std::int32_t, 3> gems{};
    };
    struct Stage {
        std::int32_t washes = 0;
        std::string current;
        std::string rolled;
    };
    struct GemRecipe {
        std::int32_t input = 0;
        std::int32_t count = 0;
        std::int32_t made = 0;
        // A second material and its count; 0 for none.
        std::int32_t material = 0;
        std::int32_t materialCount = 0;
    };
    struct Config {
        std::array<Slot, kSlots> slots{};
        std::vector<Stage> stages;
        // The materials of one strengthening from each level (entry L for level L).
        std::vector<Cost> costs;
        // What the bag gains after every role login, {item id, count}, as the item desk tells it.
        std::vector<std::pair<std::int32_t, std::int32_t>> materials;
        // Items the role is dressed in after every role login, each in its worn cell (3000 + slot),
        // as the item desk tells them.
        std::vector<ItemDesk::Item> worn;
        // The attribute ids an activation gives and a wash rolls.
        std::string activeAttrs = "1,2";
        std::string washAttrs = "3,4";
        // 1 or 2: the one-key strengthening answers this reply (code 0, slot 1) in place of
        // strengthening.
        std::optional<std::int32_t> oneKeyReply;
        bool slotFault = false;
        bool stageFault = false;
        // The role's copper at every login; none: the desk charges nothing.
        std::optional<std::int32_t> copper;
        // Gem recipes by row id (the GemCompose table's), and the copper price of one bought gem.
        std::map<std::int32_t, GemRecipe> gemRecipes;
        std::map<std::int32_t, std::int32_t> gemPrices;
        bool composeFault = false;
        bool unlockFault = false;
    };
    struct Request {
        std::int32_t commandId = 0;
        std::int32_t value = 0;
    };

    // The fixture tables' strengthening costs (EquipPower.xml): below level 100, L / 10 + 1
    // strengthening stones (105401), and from level 5 one more of 105402.
    static std::vector<Cost> DemoCosts();
    // Slots 1 to 8 at levels 4, 12, 37, 0, 0, 0, 0, 99, slot 1 with one hole open and one gem,
    // stage 1 activated, and six strengthening stones, one 105402 and four advancement stones
    // (105403) for the bag.
    static Config Demo();
    // The fixture's gems (NewItem.xml): kind k (1 to 4) of level L (1 to 15) is item
    // 600000 + 100 × (k − 1) + L. The chains (GemCompose.xml): three gems of a level make one of
    // the next, recipe 100 × (k − 1) + L for levels 1 to 14, and recipe 401 makes a level-2 red gem
    // of three 600099 and two 105401; the chamber's price of gems of levels 1 to 3.
    static std::int32_t GemId(std::int32_t kind, std::int32_t level);
    static std::map<std::int32_t, GemRecipe> DemoGemRecipes();
    static std::map<std::int32_t, std::int32_t> DemoGemPrices();
    // The gems the demo's bag gains: six level-1 and one level-2 gem of kinds 1 to 3.
    static std::vector<std::pair<std::int32_t, std::int32_t>> DemoGemBag();
    // Level-20 items for slots 2 to 8 (the demo's weapon is of level 60): worn, they let stage 2
    // be activated.
    static std::vector<ItemDesk::Item> DemoWorn();

    EnhanceDesk(ItemDesk& items, Config config)
        : items_(items), initial_(std::move(config)), now_(initial_) {}

    void AttachTo(GameServer& server);
    // Tells, from a role login or creation, whether the role entering was made on this realm: such
    // a role has strengthened nothing yet: its slots start at level 0 without gems, no stage active.
    using MadeHere = std::function<bool(const GameServer& server, const Bytes& request)>;
    void SetMadeHere(MadeHere madeHere);
    std::vector<Request> Requests() const;

    // The payloads, command id first.
    static Bytes SlotMessage(const std::vector<std::pair<std::int32_t, Slot>>& slots);
    static Bytes StageMessage(const std::vector<std::pair<std::int32_t, Stage>>& stages);
    static Bytes OneKeyReply(std::int32_t result, std::int32_t code, std::int32_t slot);
    static Bytes GemReply(std::int32_t commandId, std::int32_t result);

    // Copper the role gained elsewhere (an exchange), while the desk keeps a balance: the balance
    // after it, none when the desk keeps none.
    std::optional<std::int32_t> CreditCopper(std::int32_t amount);
    std::optional<std::int32_t> Copper() const;

private:
    void OnStrengthen(GameServer& server, const Bytes& payload);
    void OnOneKey(GameServer& server);
    void OnStage(GameServer& server, std::int32_t command, const Bytes& payload);
    void OnGem(GameServer& server, std::int32_t command, const Bytes& payload);
    // Each fills the answers and the printed line; false: refused, nothing changed. The caller
    // holds the lock.
    bool SetGem(const Bytes& payload, std::vector<Bytes>& answers, std::string& line);
    bool RemoveGem(const Bytes& payload, std::vector<Bytes>& answers, std::string& line);
    bool ComposeGem(const Bytes& payload, std::vector<Bytes>& answers, std::string& line);
    bool QuickComposeGem(const Bytes& payload, std::vector<Bytes>& answers, std::string& line);
    bool UnlockHole(const Bytes& payload, std::vector<Bytes>& answers, std::string& line);
    // Takes the copper when the desk keeps a balance that covers it: the currency message, or none
    // when nothing is kept. False when the balance is short.
    bool Charge(std::int32_t amount, std::vector<Bytes>& answers);
    // Takes one strengthening's materials of the slot from the bag: the bag's answers, or none
    // when the slot is at the top or the bag cannot pay. The caller holds the lock.
    std::optional<std::vector<Bytes>> Strengthen(std::int32_t slot);
    void Say(const std::string& line) const;

    ItemDesk& items_;
    const Config initial_;
    Config now_;
    MadeHere madeHere_;
    std::vector<Request> requests_;
};

}  // namespace realm
