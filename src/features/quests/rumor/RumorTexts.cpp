/*
 * Builds the rumour texts from localised strings and static table rows; a missing NPC or scene row
 * gives an empty string instead of an error.
 */
#include "features/quests/rumor/RumorTexts.h"

#include <vector>

#include "base/random/RandomUtil.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"

namespace RumorTexts {

std::string Format(std::string_view key, std::initializer_list<std::string> values) {
    return TextFormat::FormatPositional(LocalizationText::GetText(key), values);
}

std::string SceneName(const NewMonsterPo* monster) {
    if (!monster) return {};
    const ScenePo* scene = StaticDataManager::Instance().GetStaticData<ScenePo>(monster->sceneId);
    return scene ? scene->name : std::string();
}

std::string RandomLine(std::string_view key) {
    const std::string text = LocalizationText::GetText(key);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        lines.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    // The piece after the last bar, or the whole text when it has none, so lines is never empty
    // and size - 1 is at least 0. "a|b|c" has bars at 1 and 3, which gives the pieces a, b and c
    // and a pick from 0 to 2.
    lines.push_back(text.substr(start));
    const std::int32_t pick = RandomUtil::getRandomInt(0, static_cast<std::int32_t>(lines.size()) - 1);
    return lines[static_cast<std::size_t>(pick)];
}

}  // namespace RumorTexts
