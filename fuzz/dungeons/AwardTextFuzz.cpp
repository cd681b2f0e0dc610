// Random award texts through the parser, the win panel's walk and the seven-days sum: each reads
// as entries or nothing, the walk never makes more than six cells, and summing what the sum wrote
// gives it back unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "features/dungeons/AwardText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<AwardText::Entry> entries = AwardText::Parse(text);
    if (entries.size() > text.size() / 2 + 1) __builtin_trap();

    const AwardText::WinAwards awards =
        AwardText::ForWinPanel(text, [](std::int32_t id) { return id % 3 == 0; });
    if (awards.cells.size() > AwardText::kMaxCells) __builtin_trap();
    for (const AwardText::Entry& cell : awards.cells)
        if (cell.itemId % 3 == 0) __builtin_trap();

    const std::string sum = AwardText::Sum({text, text});
    if (AwardText::Sum({sum}) != sum) __builtin_trap();
    return 0;
}
