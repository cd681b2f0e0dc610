/*
 * Turns the row's record, a skill id as text, into one marked-up line by way of the static skill
 * table.
 */
#include "features/dungeons/panels/MainDungeonItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewSkillPo.h"
#include "host/widgets/Graphic.h"
#include "util/string/StringUtil.h"

void MainDungeonItem::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    Bind();
    const std::shared_ptr<std::string> id = GetData<std::string>();
    if (!id || !text_name) return;
    const std::optional<std::int32_t> skillId = StringUtil::TryParseInt(*id);
    const NewSkillPo* skill =
        skillId ? StaticDataManager::Instance().GetStaticData<NewSkillPo>(*skillId) : nullptr;
    if (!skill) {
        // An id that is no number or has no row clears the text, so that what an earlier render
        // wrote does not stay.
        text_name->text.clear();
        return;
    }
    text_name->SetMarkup(host::Markup::Own("<color=#01be01>" + skill->name + "</color>" + skill->descrip));
}
