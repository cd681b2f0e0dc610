/*
 * Answers small questions about the player's state and the static tables for the life-skill
 * panels, and parses the number lists kept in those tables. The lookups ask the current model on
 * each call and keep nothing, so callers need no null checks for a missing model. The parsers all
 * go through ParseInt, which decides what counts as a number.
 */
#include "features/skills/window/life/LifeSkillFacts.h"

#include <charconv>

#include "base/text/TextFormat.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/LifeSkillsVO.h"
#include "features/skills/SkillProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"

namespace LifeSkillFacts {

const NewLvConfigPo* LevelRow(std::int32_t level) {
    return StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(level);
}

std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

std::int64_t Point(std::int32_t resourceId) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(resourceId) : 0;
}

std::int32_t BagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

const LifeSkillItemVO* Skill(std::int32_t kind) {
    const SkillProxy* skills = SkillProxy::Current();
    return skills ? skills->lifeSkillsVO.GetLifeSkillVOByType(kind) : nullptr;
}

std::int32_t SkillLevel(std::int32_t kind) {
    const LifeSkillItemVO* skill = Skill(kind);
    return skill ? skill->lv : 0;
}

std::optional<std::string> Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row) return std::nullopt;
    return row->param;
}

std::optional<std::int64_t> ParseInt(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be one decimal number: "12" and "-5" pass, while "", " 12", "+12", "12a"
    // and a value too large for 64 bits give none.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::int32_t IntParam(std::int32_t id) {
    const std::optional<std::string> text = Param(id);
    const std::optional<std::int64_t> value = text ? ParseInt(*text) : std::nullopt;
    // The range is checked before the cast, so a number too large for 32 bits reads as 0 and is
    // not cut to an unrelated value.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return 0;
    return static_cast<std::int32_t>(*value);
}

// For "3|100,5|20" and resource 5, the first piece "3|100" has another id, start moves to 6, and
// the piece "5|20" returns 20. Pieces without a bar or with a field that is no number are skipped,
// and the first match wins when an id is listed twice.
std::int64_t PriceOf(const std::string& prices, std::int32_t resourceId) {
    std::size_t start = 0;
    while (start <= prices.size()) {
        std::size_t end = prices.find(',', start);
        // The last piece has no comma after it, so it runs to the end of the text; start then
        // passes the size and the loop stops.
        if (end == std::string::npos) end = prices.size();
        const std::string item = prices.substr(start, end - start);
        const std::size_t bar = item.find('|');
        if (bar != std::string::npos) {
            const std::optional<std::int64_t> id = ParseInt(item.substr(0, bar));
            const std::optional<std::int64_t> amount = ParseInt(item.substr(bar + 1));
            if (id && amount && *id == resourceId) return *amount;
        }
        start = end + 1;
    }
    return 0;
}

// "1001|3|9" gives item 1001 and count 3. A missing bar, a field that is no number or a value
// outside 32 bits rejects the whole text, so no half-filled cost comes back.
std::optional<ItemCost> ParseItemCost(const std::string& text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) return std::nullopt;
    const std::optional<std::int64_t> id = ParseInt(text.substr(0, bar));
    std::string rest = text.substr(bar + 1);
    // Only the first two fields count.
    if (const std::size_t more = rest.find('|'); more != std::string::npos) rest.resize(more);
    const std::optional<std::int64_t> count = ParseInt(rest);
    if (!id || !count || *id < INT32_MIN || *id > INT32_MAX || *count < INT32_MIN || *count > INT32_MAX)
        return std::nullopt;
    return ItemCost{static_cast<std::int32_t>(*id), static_cast<std::int32_t>(*count)};
}

std::string Format(std::string pattern, const std::vector<std::string>& args) {
    return TextFormat::FormatPositional(pattern, args);
}

}  // namespace LifeSkillFacts
