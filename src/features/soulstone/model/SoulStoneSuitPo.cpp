/*
 * Turns two bar-separated text columns of a suit row into number lists at load and joins the suit
 * and part names into one label.
 */
#include "features/soulstone/model/SoulStoneSuitPo.h"

#include "util/string/StringUtil.h"

namespace {

// The numbers of a bar-separated text up to the first that is none; empty for an empty text.
std::vector<std::int32_t> LeadingNumbers(const std::string& text, bool& whole) {
    std::vector<std::int32_t> numbers;
    whole = true;
    if (text.empty()) return numbers;
    for (const std::string& piece : StringUtil::Split(text, '|')) {
        const std::optional<std::int32_t> number = StringUtil::TryParseInt(piece);
        // For "10|x|30" the list holds only 10 and whole turns false.
        if (!number) {
            whole = false;
            break;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

void SoulStoneSuitPo::Load() {
    bool whole = true;
    // An empty text counts as whole, so the size test is what rejects it.
    std::vector<std::int32_t> power = LeadingNumbers(battlePower, whole);
    if (whole && power.size() == kStages)
        battlePowerArr = std::move(power);
    else
        battlePowerArr.reset();
    levelUpNeedArr = LeadingNumbers(levelUpNeed, whole);
}

std::string SoulStoneSuitPo::SuitPartsName() const { return suitname + "·" + partsname; }
