/*
 * Parses the row's text into an effect name and a delay, starts the effect, and leaves the ending
 * to a routine that runs on after Init returns. The routine holds its own copy of the row, so the
 * task moves on even when the component is gone by the end of the delay.
 */
#include "features/quests/games/ShowEffect.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/SmallGameParts.h"
#include "host/log/Log.h"
#include "util/string/StringUtil.h"

std::optional<std::pair<std::string, std::int32_t>> ShowEffect::ParseConfig(const std::string& para3) {
    const std::vector<std::string> parts = StringUtil::Split(para3, '|');
    if (parts.size() != 2) return std::nullopt;
    const std::string& delay = parts[1];
    std::int32_t millis = 0;
    const auto [end, ec] = std::from_chars(delay.data(), delay.data() + delay.size(), millis);
    // from_chars stops at the first character it cannot use, so it must have reached the end of
    // the text: "1500" passes, while "1500ms", "1.5" and "-5" give none.
    if (delay.empty() || ec != std::errc() || end != delay.data() + delay.size() || millis < 0)
        return std::nullopt;
    return std::make_pair(parts[0], millis);
}

bool ShowEffect::Init() {
    EffectContainer = small_game::Find(GetGameObject(), "EffectContainer", kName);
    const std::optional<std::pair<std::string, std::int32_t>> config =
        ParseConfig(m_NewTaskPo ? m_NewTaskPo->para3 : std::string());
    if (!config) {
        host::Log::Error("ERROR Config");
        return false;
    }
    // A row with 1500 waits 1.5 seconds.
    delayt = static_cast<float>(config->second) / 1000.0f;
    effectName = config->first;
    small_game::PlayEffect(small_game::kEffectsOther, effectName, EffectContainer.Get());
    small_game::Say(kName, "plays " + effectName + " for " + std::to_string(config->second) + " ms");
    StartQuestRoutine(_DelayCloseEffect(this, m_NewTaskPo, delayt));
    return true;
}

host::Task ShowEffect::_DelayCloseEffect(host::Handle<ShowEffect> unit, std::optional<NewTaskPo> row,
                                         float delay) {
    co_await host::WaitForSeconds{delay};
    CompleteGameOf(unit, row);
    // Tested again, since the game may have gone during the wait or while the task moved on.
    if (unit) unit->CloseGame();
}
