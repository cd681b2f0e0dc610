/*
 * Splits parameter texts at "|" and reads single fields as integers. Row fetches a text from the
 * static data, while the other functions work only on the text they are given, by way of Fields
 * and IntField.
 */
#include "features/guild/model/GangParams.h"

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "util/string/StringUtil.h"

namespace {

constexpr std::size_t kWarField = 7;
constexpr std::size_t kWaitingMapField = 8;

}  // namespace

// The views point into the given text, which must outlive them. "5||7" gives "5", "" and "7"; an
// empty text gives one empty field.
std::vector<std::string_view> GangParams::Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    while (true) {
        const std::size_t bar = text.find('|', from);
        fields.push_back(text.substr(from, bar == std::string_view::npos ? bar : bar - from));
        if (bar == std::string_view::npos) return fields;
        from = bar + 1;
    }
}

std::optional<std::int32_t> GangParams::IntField(std::string_view text, std::size_t index) {
    const std::vector<std::string_view> fields = Fields(text);
    if (index >= fields.size()) return std::nullopt;
    return StringUtil::TryParseInt(fields[index]);
}

std::optional<std::string> GangParams::Row(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row) return std::nullopt;
    return row->param;
}

std::optional<std::int32_t> GangParams::ResponsePeriod(std::string_view text) {
    // Fields returns at least one element, so the subtraction can't wrap. "10|500|3|600" has four
    // fields and reads index 3, which gives 600.
    return IntField(text, Fields(text).size() - 1);
}

std::optional<std::int32_t> GangParams::Maintenance(std::string_view text, std::int32_t guildLevel) {
    // Level 0 or less must be stopped before the cast to an unsigned index. Level 3 reads index 2.
    if (guildLevel < 1) return std::nullopt;
    return IntField(text, static_cast<std::size_t>(guildLevel) - 1);
}

bool GangParams::IsGuildWarScene(std::string_view text, std::int32_t sceneId) {
    const std::size_t count = Fields(text).size();
    // An empty optional equals no scene id, so a field that is no number matches nothing. A text
    // of exactly eight fields skips this test and is checked at index 7 alone.
    if (count > kWaitingMapField && IntField(text, kWaitingMapField) == sceneId) return true;
    return count >= kWarField + 1 && IntField(text, kWarField) == sceneId;
}
