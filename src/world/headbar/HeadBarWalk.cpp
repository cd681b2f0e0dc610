/*
 * Hands out walk records from blocks that stay where they are, so an address holds while more
 * records are made. Take reuses the record given back last before it touches the newest block.
 */
#include "world/headbar/HeadBarWalk.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kBlock = 256;

struct Blocks {
    std::vector<std::unique_ptr<HeadBarWalk[]>> blocks;
    // Starts as full, so the first Take makes a block before it indexes one.
    std::size_t usedOfLast = kBlock;
    std::vector<HeadBarWalk*> given;
};

// Never destroyed: a character may hold a record's address down to the process's end.
Blocks& TheBlocks() {
    static Blocks* blocks = new Blocks;
    return *blocks;
}

}  // namespace

HeadBarWalk& HeadBarWalk::Take() {
    Blocks& all = TheBlocks();
    if (!all.given.empty()) {
        HeadBarWalk* walk = all.given.back();
        all.given.pop_back();
        *walk = HeadBarWalk{};
        return *walk;
    }
    if (all.usedOfLast == kBlock) {
        all.blocks.push_back(std::make_unique<HeadBarWalk[]>(kBlock));
        all.usedOfLast = 0;
    }
    return all.blocks.back()[all.usedOfLast++];
}

void HeadBarWalk::Give(HeadBarWalk& walk) {
    // Blanked at once, so a character still holding the address finds no owner.
    walk = HeadBarWalk{};
    TheBlocks().given.push_back(&walk);
}
