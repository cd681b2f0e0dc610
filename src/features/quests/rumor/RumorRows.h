#pragma once

#include <cstdint>

struct HearsayPo;
struct NewMonsterPo;

namespace RumorRows {

// The hearsay row of the id; throws std::runtime_error naming the id when the table lacks it, so
// that the message carrying it is refused whole.
const HearsayPo& Hearsay(std::int32_t id);
// The NPC the row points to; none when the monster table lacks it (a row is logged once per id).
const NewMonsterPo* Monster(const HearsayPo& po);

}  // namespace RumorRows
