/*
 * Reads the parameter's row on each call and parses its text there, keeping no copy; a missing row
 * counts as empty text.
 */
#include "features/quests/model/TaskParams.h"

#include <algorithm>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "util/string/StringUtil.h"

namespace TaskParams {

std::string Text(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

std::optional<std::int32_t> Int(std::int32_t id) { return StringUtil::TryParseInt(Text(id)); }

std::vector<std::string> Entries(std::int32_t id) {
    const std::string text = Text(id);
    // Empty text yields an empty list, not one blank entry.
    if (text.empty()) return {};
    return StringUtil::Split(text, '|');
}

bool ShowsConditionProgress(std::int32_t taskCondition) {
    // Whole entries are compared as text, so condition 70 does not match an entry "702".
    const std::vector<std::string> entries = Entries(153);
    const std::string wanted = std::to_string(taskCondition);
    return std::find(entries.begin(), entries.end(), wanted) != entries.end();
}

}  // namespace TaskParams
