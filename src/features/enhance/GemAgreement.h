#pragma once

#include <cstdint>
#include <vector>

// The body of the gem notifications that name a slot, a hole and a gem (or a recipe row in
// Agreement1 alone).
struct GemAgreement {
    std::int32_t Agreement1 = 0;
    std::int32_t Agreement2 = 0;
    std::int32_t Agreement3 = 0;
};

// A gem and its count in a quick compose.
struct SendGemSysnthesisData {
    std::int32_t Id = 0;
    std::int32_t num = 0;
};

// The body of a quick compose: the bag gems it uses, the gems it buys, the gem it makes and the
// socketed gem it raises (slot and hole; 0 and 0 for none). The builders keep the two sizes equal
// to their lists' counts.
struct SendGemQuickSysnthesisData {
    std::int32_t useGemsize = 0;
    std::vector<SendGemSysnthesisData> UseGemList;
    std::int32_t buyGemsize = 0;
    std::vector<SendGemSysnthesisData> BuyGemList;
    std::int32_t targetItemID = 0;
    std::int32_t equipSlotIdx = 0;
    std::int32_t gemIdx = 0;
};
