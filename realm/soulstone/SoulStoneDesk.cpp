/*
 * Runs the soul stones: cell levels, luck and suits are kept in config_, while the stones
 * themselves live in the item desk behind items_. OnRequest splits a payload into int32 fields,
 * records it, changes one side or the other, and sends the collected messages in one go, with item
 * updates ahead of the confirmation. Items read from the desk are copies, so a change counts only
 * once Put has stored it. mutex_ guards the request record and the changes to levels, luck and
 * suits; it is not held during calls into items_ or while sending. Role entry sends the current
 * config_, so those changes carry over from one login to the next.
 */
#include "realm/soulstone/SoulStoneDesk.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

constexpr std::int32_t kSoulStone = 4;
constexpr std::int32_t kMadeStone = 400101;

// Builds a single stone that does not stack. The cell goes into slot and later decides where the
// stone can be worn; index, the place where it is held, is left for the caller or the item desk to
// set.
ItemDesk::Item StoneOf(std::int32_t itemId, std::int32_t cell, std::vector<ItemDesk::Attribute> attributes) {
    ItemDesk::Item stone;
    stone.itemId = itemId;
    stone.num = 1;
    stone.max = 1;
    stone.type = kSoulStone;
    stone.slot = cell;
    stone.soulStoneAttributes = std::move(attributes);
    stone.soulStoneAttrIds = "1|2";
    return stone;
}

// Returns a copy of the item, or nothing when no item is held at that index. It does not look at
// the type, so it also finds materials.
std::optional<ItemDesk::Item> HeldAt(const ItemDesk& items, std::int32_t index) {
    for (const ItemDesk::Item& item : items.Held())
        if (item.index == index) return item;
    return std::nullopt;
}

// A washing's roll: each line a tenth up or down, in turn.
std::vector<ItemDesk::Attribute> Rolled(const std::vector<ItemDesk::Attribute>& lines) {
    std::vector<ItemDesk::Attribute> rolled;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ItemDesk::Attribute line = lines[i];
        // A tenth is rounded down but is at least 1, so small values still move. The values 100
        // and 40 become 110 and 36. A 5 in first place becomes 6, and a 1 in second place stays at
        // 1 because of the lower bound.
        const std::int32_t step = std::max(1, line.value / 10);
        line.value = i % 2 == 0 ? line.value + step : std::max(1, line.value - step);
        rolled.push_back(line);
    }
    return rolled;
}

}  // namespace

SoulStoneDesk::Config SoulStoneDesk::Demo() {
    Config config;
    // Levels are indexed from 0 while cells count from 1, so these two lines set cells 1 and 6.
    config.levels[0] = 2;
    config.levels[5] = 1;
    config.luck = 20;
    config.suits = {{301, 1, "3001|4,3002|0,3003|0"}, {302, 0, "3010|0"}};
    ItemDesk::Item worn = StoneOf(400101, 1, {{1, 100, 0}, {2, 40, 0}});
    // A worn stone is held at kWornBase plus its cell. Equipping looks for the old stone at that
    // same index, so the two must agree.
    worn.index = kWornBase + 1;
    // Each entry is one hole: an affix id when filled, 0 when open and empty, -1 when still
    // locked.
    worn.soulStoneAffixes = {3001, 0};
    config.worn = {worn};
    ItemDesk::Item better = StoneOf(400102, 1, {{1, 150, 0}, {2, 60, 0}});
    better.soulStoneAffixes = {3002, -1};
    // This stone starts with a washing waiting, so a save request works on it without a wash
    // before it.
    better.soulStoneWash = {{1, 160, 0}, {2, 55, 0}};
    ItemDesk::Item colour = StoneOf(400106, 6, {{1, 80, 0}});
    colour.colorStone = 1;
    config.bag = {better, colour, StoneOf(400101, 1, {{1, 50, 0}}), StoneOf(400101, 1, {{1, 40, 0}})};
    // After the stones: the upgrade and washing material, the making and unlocking fragments, the
    // melting crystals, colour stones and two seals of each of the first two affixes.
    for (const auto& [itemId, count] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {105214, 10}, {105215, 10}, {105212, 5}, {105213, 6}, {105321, 2}, {105322, 2}}) {
        ItemDesk::Item material;
        material.itemId = itemId;
        material.num = count;
        material.max = 999;
        config.bag.push_back(material);
    }
    return config;
}

Bytes SoulStoneDesk::CellMessage(const std::vector<std::int32_t>& levels, std::int32_t luck) {
    Bytes body;
    // Sixteen bytes go out whatever the length of levels: missing cells are written as 0 and
    // further ones are left off. Each level has one byte, so it must stay within 0 to 255. The
    // luck follows as a varint.
    for (std::size_t i = 0; i < 16; ++i)
        body.push_back(static_cast<std::uint8_t>(i < levels.size() ? levels[i] : 0));
    const Bytes tail = SignedVarint(luck);
    body.insert(body.end(), tail.begin(), tail.end());
    return Payload(ProtocolOut::CMD_SOULSTONE_GRID_INFO, body);
}

// Each suit is its id, its stage and the points text just as it is stored, in the "affix|points"
// form that the suit upgrade edits.
Bytes SoulStoneDesk::SuitMessage(const std::vector<Suit>& suits) {
    Bytes body = Int16LE(static_cast<std::int16_t>(suits.size()));
    for (const Suit& suit : suits) {
        const Bytes entry = Concat({SignedVarint(suit.suitId), SignedVarint(suit.stage), Text(suit.points)});
        body.insert(body.end(), entry.begin(), entry.end());
    }
    return Payload(ProtocolOut::CMD_SOULSTONE_SUIT_INFO, body);
}

void SoulStoneDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::vector<Bytes> sends;
        {
            std::lock_guard lock(mutex_);
            sends.push_back(CellMessage(config_.levels, config_.luck));
            sends.push_back(SuitMessage(config_.suits));
        }
        // Worn stones already have their index and are put straight there, while bag stones go
        // through Gain, which finds them a place. When Gain returns no message, nothing is sent
        // for that stone.
        for (const ItemDesk::Item& stone : config_.worn) sends.push_back(items_.Put(stone));
        for (const ItemDesk::Item& stone : config_.bag) {
            std::vector<Bytes> gained = items_.Gain(stone);
            if (!gained.empty()) sends.push_back(gained.front());
        }
        to.Send(sends);
    });
    server.On(
        {ProtocolIn::CMD_SOULSTONE_GRID_UPLEVEL, ProtocolIn::CMD_SOULSTONE_EQUIP,
         ProtocolIn::CMD_SOULSTONE_REMOVE, ProtocolIn::CMD_SOULSTONE_HOLE_UNLOCK,
         ProtocolIn::CMD_SOULSTONE_RECAST, ProtocolIn::CMD_SOULSTONE_BUILD,
         ProtocolIn::CMD_SOULSTONE_DECOMPOSE, ProtocolIn::CMD_SOULSTONE_ATTR_REMAKE,
         ProtocolIn::CMD_SOULSTONE_ATTR_SAVE, ProtocolIn::CMD_SOULSTONE_ATTR_MOVE,
         ProtocolIn::CMD_SOULSTONE_SUIT_UPGRADEE},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnRequest(from, id, payload); });
}

std::vector<SoulStoneDesk::Request> SoulStoneDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void SoulStoneDesk::Say(const std::string& line) const {
    if (Printing()) std::cout << "realm: soulstone: " << line << std::endl;
}

void SoulStoneDesk::OnRequest(GameServer& server, std::int32_t commandId, const Bytes& payload) {
    std::vector<std::int32_t> fields;
    // Fields start after the two-byte command id. A tail shorter than four bytes is dropped: a
    // 12-byte payload gives two fields and leaves two bytes unread.
    for (std::size_t at = 2; at + 4 <= payload.size(); at += 4)
        fields.push_back(Int32At(payload, at).value_or(0));
    // A field that was not sent reads as 0, so the cases below can ask for any position without
    // checking the length first.
    const auto field = [&fields](std::size_t i) { return i < fields.size() ? fields[i] : 0; };
    {
        std::lock_guard lock(mutex_);
        // Recorded before any check, so a request that is turned down appears in Requests as well.
        requests_.push_back({commandId, fields});
    }
    std::vector<Bytes> answers;
    // Narrows HeldAt to soul stones, so a request that names some other item ends in the same way
    // as one that names an empty index.
    const auto stoneAt = [this](std::int32_t index) -> std::optional<ItemDesk::Item> {
        std::optional<ItemDesk::Item> held = HeldAt(items_, index);
        if (held && held->type != kSoulStone) return std::nullopt;
        return held;
    };
    switch (commandId) {
        case ProtocolIn::CMD_SOULSTONE_GRID_UPLEVEL: {
            std::int32_t cell = 0;
            {
                std::lock_guard lock(mutex_);
                // The request does not choose the cell. min_element returns the first of equal
                // minimums, so levels 2, 1, 1 raise the second cell, reported as cell 2.
                const auto lowest = std::min_element(config_.levels.begin(), config_.levels.end());
                ++*lowest;
                cell = static_cast<std::int32_t>(lowest - config_.levels.begin()) + 1;
            }
            Say("cell " + std::to_string(cell) + " upgraded");
            answers.push_back(Payload(ProtocolOut::CMD_SOULSTONE_GRID_UPLEVEL, SignedVarint(cell)));
            break;
        }
        case ProtocolIn::CMD_SOULSTONE_EQUIP: {
            std::optional<ItemDesk::Item> stone = stoneAt(field(0));
            // Indexes above 1000 are not bag places, so a stone that is already worn is left
            // alone.
            if (!stone || stone->index > 1000) break;
            const std::int32_t bagIndex = stone->index;
            // The target comes from the stone's own slot, so a stone made for cell 6 can only be
            // worn in cell 6.
            const std::int32_t wornIndex = kWornBase + stone->slot;
            // With a stone already in that cell the two swap: the old one is put at the new one's
            // bag index and replaces it there, so no deletion is needed. Otherwise the bag index
            // has to be emptied, or the stone would be held twice.
            if (std::optional<ItemDesk::Item> worn = stoneAt(wornIndex)) {
                worn->index = bagIndex;
                answers.push_back(items_.Put(*worn));
            } else if (std::optional<Bytes> deleted = items_.Remove(bagIndex)) {
                answers.push_back(*deleted);
            }
            stone->index = wornIndex;
            answers.push_back(items_.Put(*stone));
            Say("stone " + std::to_string(stone->itemId) + " worn in cell " + std::to_string(stone->slot));
            answers.push_back(Payload(ProtocolOut::CMD_SOULSTONE_EQUIP));
            break;
        }
        case ProtocolIn::CMD_SOULSTONE_REMOVE: {
            std::optional<ItemDesk::Item> stone = stoneAt(field(0));
            if (!stone || stone->index <= kWornBase) break;
            // The stone is taken off its worn index before it is gained, so it is never held in
            // both places. The local copy still has the old index, and that lets the branch below
            // put it back where it was.
            std::optional<Bytes> deleted = items_.Remove(stone->index);
            std::vector<Bytes> gained = items_.Gain(*stone);
            // The deletion message has not been queued at this point, so a refused removal sends
            // only the stone in its old place.
            if (gained.empty()) {
                answers.push_back(items_.Put(*stone));  // no free cell: it stays worn
                break;
            }
            answers.push_back(*deleted);
            answers.push_back(gained.front());
            Say("stone of cell " + std::to_string(stone->slot) + " taken off");
            answers.push_back(Payload(ProtocolOut::CMD_SOULSTONE_REMOVE));
            break;
        }
        case ProtocolIn::CMD_SOULSTONE_HOLE_UNLOCK: {
            std::optional<ItemDesk::Item> stone = stoneAt(field(0));
            const std::int32_t hole = field(1);
            // Holes count from 1 in the request and from 0 in the vector; the bounds are checked
            // before the subtraction below.
            if (!stone || hole < 1 || hole > static_cast<std::int32_t>(stone->soulStoneAffixes.size())) break;
            std::int32_t& slot = stone->soulStoneAffixes[static_cast<std::size_t>(hole - 1)];
            // Only a locked hole changes: -1 becomes 0, while an open hole or one holding affix
            // 3001 keeps its value.
            slot = std::max(slot, 0);
            answers.push_back(items_.Put(*stone));
            Say("hole " + std::to_string(hole) + " of stone " + std::to_string(stone->index) + " opened");
            answers.push_back(Payload(ProtocolOut::CMD_SOULSTONE_HOLE_UNLOCK, SignedVarint(stone->index)));
            break;
        }
        case ProtocolIn::CMD_SOULSTONE_RECAST: {
            std::optional<ItemDesk::Item> stone = stoneAt(field(0));
            const std::int32_t affix = field(1);
            const std::int32_t hole = field(2);
            if (!stone || hole < 1 || hole > static_cast<std::int32_t>(stone->soulStoneAffixes.size())) break;
            bool failed = false;
            std::int32_t luck = 0;
            {
                std::lock_guard lock(mutex_);
                // Failures are scripted, not random: meltFailures counts the melts still to fail.
                // Each failure uses one up and adds luck, capped at 100, so 95 with 10 per failure
                // gives 100. The first success sets luck back to 0.
                failed = config_.meltFailures > 0;
                if (failed) {
                    --config_.meltFailures;
                    config_.luck = std::min(100, config_.luck + config_.luckPerFailure);
                } else {
                    config_.luck = 0;
                }
                // Copied out under the lock so that the log line and the answer report the luck of
                // this very melt.
                luck = config_.luck;
            }
            // On a failure the stone is not stored again, so the hole keeps the affix it had and
            // the answer carries result 0.
            if (!failed) {
                stone->soulStoneAffixes[static_cast<std::size_t>(hole - 1)] = affix;
                answers.push_back(items_.Put(*stone));
            }
            Say("affix " + std::to_string(affix) + " melted into hole " + std::to_string(hole) +
                (failed ? " failed" : " done") + ", luck " + std::to_string(luck));
            answers.push_back(Payload(
                ProtocolOut::CMD_SOULSTONE_RECAST,
                Concat({SignedVarint(failed ? 0 : 1), SignedVarint(stone->index), SignedVarint(luck)})));
            break;
        }
        case ProtocolIn::CMD_SOULSTONE_BUILD: {
            // The item to make, the chosen stones' bag indexes, then the colour flag last.
            if (fields.size() < 2) break;
            const bool colour = fields.back() == 1;
            // Starts after the item id and stops before the last field, so the flag is not taken
            // for an index. The fields 400101, 3, 4, 5, 1 remove the items at 3, 4 and 5 and make
            // a colour stone.
            for (std::size_t i = 1; i + 1 < fields.size(); ++i)
                if (std::optional<Bytes> deleted = items_.Remove(fields[i])) answers.push_back(*deleted);
            // An item id of 0 or less falls back to kMadeStone. The new stone is made for cell 1,
            // and both its holes start locked.
            ItemDesk::Item made = StoneOf(field(0) > 0 ? field(0) : kMadeStone, 1, {{1, 120, 0}, {2, 50, 0}});
            made.colorStone = colour ? 1 : 0;
            made.soulStoneAffixes = {-1, -1};
            std::vector<Bytes> gained = items_.Gain(made);
            if (gained.empty()) break;
            answers.push_back(gained.front());
            // Gain returns messages and not the index, so the stone is looked up again by its id,
            // its colour and its two attributes. The 120 here must stay equal to the first
            // attribute given to StoneOf above, or the lookup fails and the answer carries 0.
            const std::optional<std::int32_t> index = [&]() -> std::optional<std::int32_t> {
                for (const ItemDesk::Item& item : items_.Held())
                    if (item.itemId == made.itemId && item.soulStoneAttributes.size() == 2 &&
                        item.soulStoneAttributes[0].value == 120 && item.colorStone == made.colorStone)
                        return item.index;
                return std::nullopt;
            }();
            Say("stone " + std::to_string(made.itemId) + " made" + (colour ? " with colour stones" : ""));
            answers.push_back(Payload(ProtocolOut::CMD_SOULSTONE_BUILD, SignedVarint(index.value_or(0))));
            break;
        }
        case ProtocolIn::CMD_SOULSTONE_DECOMPOSE: {
            const std::int32_t count = std::max(0, field(0));
            std::int32_t removed = 0;
            // The first field is the number of stones and the indexes follow it. Worn stones and
            // other items are passed over, and an index listed twice counts once, because its
            // stone is gone by the second lookup. The answer goes out even when nothing was
            // removed.
            for (std::int32_t i = 0; i < count; ++i)
                if (std::optional<ItemDesk::Item> stone = stoneAt(field(static_cast<std::size_t>(i) + 1));
                    stone && stone->index <= 1000)
                    if (std::optional<Bytes> deleted = items_.Remove(stone->index)) {
                        answers.push_back(*deleted);
                        ++removed;
                    }
            Say(std::to_string(removed) + " stones decomposed");
            answers.push_back(Payload(ProtocolOut::CMD_SOULSTONE_DECOMPOSE));
            break;
        }
        case ProtocolIn::CMD_SOULSTONE_ATTR_REMAKE:
        case ProtocolIn::CMD_SOULSTONE_ATTR_SAVE: {
            std::optional<ItemDesk::Item> stone = stoneAt(field(0));
            if (!stone) break;
            const bool save = commandId == ProtocolIn::CMD_SOULSTONE_ATTR_SAVE;
            if (save) {
                // Saving needs a waiting washing. Since a save clears it, a second save in a row
                // gets no answer.
                if (stone->soulStoneWash.empty()) break;
                stone->soulStoneAttributes = stone->soulStoneWash;
                stone->soulStoneExtraAttributes = stone->soulStoneExtraWash;
                stone->soulStoneWash.clear();
                stone->soulStoneExtraWash.clear();
            } else {
                // The roll is stored beside the attributes and leaves them as they are until a
                // save. It starts from the attributes and not from an earlier roll, so washing 150
                // and 60 gives 165 and 54 however often it is repeated.
                stone->soulStoneWash = Rolled(stone->soulStoneAttributes);
                stone->soulStoneExtraWash = Rolled(stone->soulStoneExtraAttributes);
            }
            answers.push_back(items_.Put(*stone));
            Say(std::string(save ? "washing kept" : "washed") + " on stone " + std::to_string(stone->index));
            answers.push_back(
                Payload(save ? ProtocolOut::CMD_SOULSTONE_ATTR_SAVE : ProtocolOut::CMD_SOULSTONE_ATTR_REMAKE,
                        SignedVarint(stone->index)));
            break;
        }
        case ProtocolIn::CMD_SOULSTONE_ATTR_MOVE: {
            // The stone put in first, then the one chosen: the first's attributes go to the second.
            std::optional<ItemDesk::Item> from = stoneAt(field(0));
            std::optional<ItemDesk::Item> onto = stoneAt(field(1));
            // The same stone given twice has to be refused, because the source is removed after
            // the move and would take the result with it.
            if (!from || !onto || from->index == onto->index) break;
            // Only the two attribute lists move; the target keeps its own id, cell, affixes and
            // any waiting washing.
            onto->soulStoneAttributes = from->soulStoneAttributes;
            onto->soulStoneExtraAttributes = from->soulStoneExtraAttributes;
            answers.push_back(items_.Put(*onto));
            if (std::optional<Bytes> deleted = items_.Remove(from->index)) answers.push_back(*deleted);
            Say("attributes of stone " + std::to_string(from->index) + " moved onto " +
                std::to_string(onto->index));
            answers.push_back(Payload(ProtocolOut::CMD_SOULSTONE_ATTR_MOVE));
            break;
        }
        case ProtocolIn::CMD_SOULSTONE_SUIT_UPGRADEE: {
            const std::int32_t suitId = field(0);
            // A seal is not a soul stone, so it is looked up with HeldAt; stoneAt would reject it
            // for its type. The index only tells which item id to take one of.
            std::optional<ItemDesk::Item> seal = HeldAt(items_, field(1));
            if (!seal) break;
            std::optional<std::vector<Bytes>> taken = items_.Take(seal->itemId, 1);
            if (!taken) break;
            answers.insert(answers.end(), taken->begin(), taken->end());
            // Collects just the suit that was fed, so the message below carries that suit and not
            // the whole list.
            std::vector<Suit> suits;
            {
                std::lock_guard lock(mutex_);
                for (Suit& suit : config_.suits) {
                    if (suit.suitId != suitId) continue;
                    // The first affix gains a point: "affix|points" at the text's start.
                    const std::size_t bar = suit.points.find('|');
                    const std::size_t comma = suit.points.find(',');
                    if (bar != std::string::npos) {
                        // The text is cut into the part up to the bar, the number, and the rest
                        // from the comma on. "3001|4,3002|0,3003|0" becomes
                        // "3001|5,3002|0,3003|0", and "3010|0", which has no comma, becomes
                        // "3010|1".
                        const std::string before = suit.points.substr(0, bar + 1);
                        const std::string number = suit.points.substr(
                            bar + 1, comma == std::string::npos ? std::string::npos : comma - bar - 1);
                        const std::string after = comma == std::string::npos ? "" : suit.points.substr(comma);
                        // from_chars leaves the value alone when it finds no digits, so an empty
                        // or unreadable number counts as 0 and becomes 1.
                        std::int32_t points = 0;
                        std::from_chars(number.data(), number.data() + number.size(), points);
                        suit.points = before + std::to_string(points + 1) + after;
                    }
                    suits.push_back(suit);
                }
            }
            answers.push_back(SuitMessage(suits));
            Say("suit " + std::to_string(suitId) + " fed a seal");
            answers.push_back(Payload(ProtocolOut::CMD_SOULSTONE_SUIT_UPGRADE, SignedVarint(suitId)));
            break;
        }
        default:
            break;
    }
    // Cases that break early arrive here too, with whatever they had queued, which for most
    // refusals is nothing.
    server.Send(answers);
}

}  // namespace realm
