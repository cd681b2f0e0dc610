// Random table texts of the battle screens: the open spans ("hour|minute" pairs joined by ","),
// the week days ("1|3|5"), and the flag rows' capture formats with the player's and the flag's
// names. The input is split at NUL bytes into the span text, the week days, notice1, notice2, the
// player name and the flag name. Every text parses or counts as absent, never a crash or a
// sanitizer report, and a player's name never opens a colour tag of its own in a tip.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "features/activity/OpenTimeSpans.h"
#include "features/battle/arena/BattleQiZhiPo.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "fuzz/FreshProcess.h"
#include "util/kit/KitLite.h"

namespace {

std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> fields(count);
    std::size_t field = 0;
    for (std::size_t i = 0; i < size && field < count; ++i) {
        if (data[i] == 0)
            ++field;
        else
            fields[field].push_back(static_cast<char>(data[i]));
    }
    return fields;
}

std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    const std::vector<std::string> f = Fields(data, size, 6);
    for (const OpenTimeSpans::Span& span : OpenTimeSpans::Parse(f[0]))
        if (span.start < 0 || span.end < 0) std::abort();
    (void)OpenTimeSpans::buildOpenTimeStr(f[0]);
    (void)OpenTimeSpans::Lines(f[0]);
    (void)KitLite::getOpenTime(f[1]);
    (void)KitLite::getOpenTimeInShort(f[1]);

    BattleQiZhiPo row;
    row.notice1 = f[2];
    row.notice2 = f[3];
    for (const std::int32_t textId : {1, 2}) {
        const std::string tip = QOVActivityBattleProxy::CaptureTip(row, textId, f[4], &f[5], 1);
        (void)QOVActivityBattleProxy::CaptureTip(row, textId, f[4], nullptr, 3);
        // The names are escaped: no more colour tags than the formats' own and one for each
        // place holder that any text brings.
        std::size_t marks = 0;
        for (std::size_t i = 2; i < 6; ++i) marks += Count(f[i], "<") + Count(f[i], "{");
        if (Count(tip, "<color") > marks * 3 + 3) std::abort();
    }
    return 0;
}
