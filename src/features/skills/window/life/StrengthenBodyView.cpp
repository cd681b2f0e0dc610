/*
 * A skill kind is turned into a level, and the table rows for that level and the one above it
 * supply the two HP figures; a missing current row counts as 0.
 */
#include "features/skills/window/life/StrengthenBodyView.h"

#include <string>

#include "core/records/NewLvConfigPo.h"
#include "features/skills/window/life/LifeSkillFacts.h"
#include "host/scene/GameObject.h"

void StrengthenBodyView::UpdateView(std::int32_t kind) {
    DeclareWidgets();
    tab = kind;
    const std::int32_t lv = LifeSkillFacts::SkillLevel(kind);
    const NewLvConfigPo* cur = LifeSkillFacts::LevelRow(lv);
    const NewLvConfigPo* next = LifeSkillFacts::LevelRow(lv + 1);
    curAddHp = cur ? cur->lifeSkillAddHp : 0;
    // An empty optional keeps a missing row apart from a real bonus of 0, which is still shown.
    nextAddHp = next ? std::optional<std::int32_t>(next->lifeSkillAddHp) : std::nullopt;
    txtCur->text = std::to_string(curAddHp);
    txtNext->text = nextAddHp ? std::to_string(*nextAddHp) : std::string();
    txtNext->GetGameObject().SetActive(nextAddHp.has_value());
}
