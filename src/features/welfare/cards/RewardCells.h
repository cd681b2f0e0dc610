#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {
class GameObject;
}

// The item cells of a reward text ("id|count" entries separated by ","), as the first-recharge
// pages draw them.
namespace RewardCells {

struct Entry {
    std::int32_t itemId = 0;
    std::int32_t count = 0;
};

// The entries in order; an entry of an id alone has count 0 (drawn without one). A piece that is
// no integer is skipped and logged.
std::vector<Entry> Parse(const std::string& reward);

// Where a tapped cell's item tip lies: on the overlay as it is, or on the overlay lifted above the
// window of the cells.
enum class TipLayer { AsIs, AboveWindow };

// Child k of the parent shows entry k and is shown; children past the entries are hidden. With a
// template, copies of it (scaled by `scale`) are added until there is a child per entry; without
// one, plain cells are. A tap on a cell opens its item's tip.
void Fill(host::GameObject& parent, const std::vector<Entry>& entries,
          const host::GameObject* cellTemplate = nullptr, float scale = 1,
          TipLayer tipLayer = TipLayer::AsIs);

}  // namespace RewardCells
