#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The awards of a dungeon or activity result: entries joined by ",", each a decimal item id, "|"
// and a decimal count ("1001|2,100002|500"). Resource points share the id space of items.
class AwardText {
public:
    // The item id that counts as copper.
    static constexpr std::int32_t kCopper = 100002;
    // The most item cells a win panel shows.
    static constexpr std::size_t kMaxCells = 6;

    struct Entry {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
        bool operator==(const Entry&) const = default;
    };

    // What the win panel shows of an award: the item cells in award order and the copper total.
    struct WinAwards {
        std::vector<Entry> cells;
        std::int64_t copper = 0;
    };

    // The entries in order. An entry that is not exactly two parts, or whose parts are not
    // decimal numbers, is skipped; an empty part counts as 0.
    static std::vector<Entry> Parse(std::string_view text);

    // Walks the award as the win panel does: copper is summed wherever it stands, resources make
    // no cell, nor does an entry of no item (id 0), and after six cells further items make none (the
    // copper after them still counts).
    template <class IsResource>
    static WinAwards ForWinPanel(std::string_view text, IsResource&& isResource) {
        WinAwards awards;
        for (const Entry& entry : Parse(text)) {
            if (entry.itemId == kCopper) awards.copper += entry.count;
            if (awards.cells.size() >= kMaxCells || entry.itemId == 0 || isResource(entry.itemId)) continue;
            awards.cells.push_back(entry);
        }
        return awards;
    }

    // The texts summed per item id, ids in the order they first appear, written back as one text.
    static std::string Sum(const std::vector<std::string>& texts);
};
