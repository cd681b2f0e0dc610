#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The soul stones of the demo role, through the item desk. At every role entry it tells the cell
// levels and the melting luck (7100), the suits' stages and points (7101) and gives the stones
// (worn ones in their cells, bag ones in free cells: 7000). It answers each soul-stone request with
// its reply and the item messages of the stones it moves, changes, makes or removes: 7102 raises
// the lowest cell, 7103 and 7104 wear and take off, 7105 opens an affix hole, 7106 melts an affix
// in (or fails while failures are scripted, the luck raised), 7107 makes a stone from the chosen
// ones, 7108 decomposes, 7109 and 7110 wash and keep, 7111 moves one stone's attributes onto
// another, 7112 feeds a seal to a suit (7101 first). Requests for stones it does not hold are
// answered with nothing but their record.
class SoulStoneDesk : public Desk {
public:
    struct Suit {
        std::int32_t suitId = 0;
        std::int32_t stage = 0;
        // "affix|points" per affix of the suit, at ",".
        std::string points;
    };
    struct Config {
        std::vector<std::int32_t> levels = std::vector<std::int32_t>(16, 0);
        std::int32_t luck = 0;
        std::vector<Suit> suits;
        // Worn stones (their index 4000 + their cell) and bag stones (placed in free cells).
        std::vector<ItemDesk::Item> worn;
        std::vector<ItemDesk::Item> bag;
        // The meltings still to fail (result 0), and the luck each failure adds.
        std::int32_t meltFailures = 0;
        std::int32_t luckPerFailure = 10;
    };
    struct Request {
        std::int32_t commandId = 0;
        std::vector<std::int32_t> fields;
        bool operator==(const Request&) const = default;
    };

    // The demo: cells 1 and 6 at levels 2 and 1, luck 20; suit 301 at stage 1; worn in cell 1 a
    // stone with two affix slots; in the bag two stones of cell 1 (one better, one with an affix
    // and a washing not kept), one of cell 6 (a colour stone) and two plain ones of cell 1, then
    // the materials, colour stones and seals the windows spend.
    static Config Demo();
    static constexpr std::int32_t kWornBase = 4000;

    SoulStoneDesk(ItemDesk& items, Config config) : items_(items), config_(std::move(config)) {}

    void AttachTo(GameServer& server);
    std::vector<Request> Requests() const;

    // The payloads, command id first.
    static Bytes CellMessage(const std::vector<std::int32_t>& levels, std::int32_t luck);
    static Bytes SuitMessage(const std::vector<Suit>& suits);

private:
    void OnRequest(GameServer& server, std::int32_t commandId, const Bytes& payload);
    void Say(const std::string& line) const;

    ItemDesk& items_;
    Config config_;
    std::vector<Request> requests_;
};

}  // namespace realm
