/*
 * Turns a skill cast into the text of its warning and hands out the two banners with their labels.
 * A BattleWarning copies its table row when it is built, so the text and the duration need no
 * second lookup. The target's name is instead read from the scene each time ToString runs. The
 * banner getters bind the widgets before reading them, and the text getters and HideBanners go
 * through those getters, so callers need no binding step of their own.
 */
#include "hud/alert/MainHintAlert.h"

#include <utility>

#include "core/data/StaticDataManager.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/UIViewLoader.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/scene/SceneController.h"

MainHintAlert::BattleWarning::BattleWarning(std::int32_t skillId, std::int32_t castId,
                                            std::vector<std::int32_t> targets, NewSkillPo skill)
    : skillID(skillId), castID(castId), targetIDs(std::move(targets)), skillPo(std::move(skill)) {
    // Reads the member, since the parameter has already been moved from. With an id of 0 or below
    // no lookup is made and the row keeps its defaults.
    if (skillPo.hintsID <= 0) return;
    if (WarningHintsPo* row = StaticDataManager::Instance().GetStaticData<WarningHintsPo>(skillPo.hintsID))
        warningHintsPo = *row;
}

std::string MainHintAlert::BattleWarning::Fill(std::string format, const std::string& first,
                                               const std::string& second) {
    std::string out;
    // One pass over the format: inserted names are not scanned again, so a name that contains
    // "{1}" stays as written. "{0}: {1}" with "Ann" and "Fire" gives "Ann: Fire".
    for (std::size_t i = 0; i < format.size();) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += first;
            i += 3;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += second;
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

std::string MainHintAlert::BattleWarning::ToString() const {
    if (warningHintsPo.hintsType == WarningHintsPo::kPlainHint) return warningHintsPo.hintsLines;
    // The empty check has to come before front(), which needs at least one target.
    if (warningHintsPo.hintsType != WarningHintsPo::kFormatHint || targetIDs.empty()) return {};
    SceneController* scene = SceneController::instance();
    const Character* target = scene ? scene->getCharacter(targetIDs.front()) : nullptr;
    if (!target || !target->characterVo) return {};
    return Fill(warningHintsPo.hintsLines, target->characterVo->name(), skillPo.name);
}

host::GameObject* MainHintAlert::HintBanner() {
    DeclareWidgets();
    return m_GoHintAlert ? &m_GoHintAlert->GetGameObject() : nullptr;
}

host::GameObject* MainHintAlert::WarningBanner() {
    DeclareWidgets();
    return m_GoWaringAlert ? &m_GoWaringAlert->GetGameObject() : nullptr;
}

void MainHintAlert::HideBanners() {
    if (host::GameObject* hint = HintBanner()) hint->SetActive(false);
    if (host::GameObject* warning = WarningBanner()) warning->SetActive(false);
}

namespace {

// The first text of the banner or below it, inactive ones included; a banner without one gets a
// text of its own.
host::Text* FirstText(host::GameObject* banner) {
    if (!banner) return nullptr;
    if (auto* text = banner->GetComponentInChildren<host::Text>(true)) return text;
    return &host::GameObject::Create("Text", banner).AddComponent<host::Text>();
}

}  // namespace

host::Text* MainHintAlert::GetHintAlertText() { return FirstText(HintBanner()); }
host::Text* MainHintAlert::GetWarningAlertText() { return FirstText(WarningBanner()); }
