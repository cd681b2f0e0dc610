/*
 * Draws one guild row of the join page and works out the member cap shown beside its member count.
 * OnBound only wires the click to OnSelectHandler, while OnRenderer refills the widgets from the
 * row's GangSimpleVO and calls MemberCap for the second half of the count.
 */
#include "features/guild/list/GangJoinInfo.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/GuildBuildingPo.h"
#include "features/guild/model/GangSimpleVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

namespace {
// The building whose levels set the member cap.
constexpr std::int32_t kMembersBuilding = 2;
}  // namespace

std::int32_t GangJoinInfo::MemberCap(std::int32_t building2Lv) {
    const GuildBuildingPo* row =
        StaticDataManager::Instance().GetStaticData<GuildBuildingPo>(kMembersBuilding);
    if (!row || building2Lv < 0) return 0;
    // The list is indexed by the level itself, so its first value belongs to level 0. With caps of
    // 20, 25 and 30, level 1 gives 25 and level 3, past the end, gives 0.
    const std::vector<std::string> caps = GuildBuildingPo::SplitLevels(row->effectParam);
    if (static_cast<std::size_t>(building2Lv) >= caps.size()) return 0;
    return screen_parts::Integer(caps[static_cast<std::size_t>(building2Lv)]).value_or(0);
}

void GangJoinInfo::OnBound() {
    BindClick(btn_onClick, host::Handle<GangJoinInfo>(this), [](GangJoinInfo& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void GangJoinInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<GangSimpleVO> entry = DataIf<GangSimpleVO>();
    // A row without guild data keeps whatever its widgets showed before.
    if (!entry) return;
    img_selected->GetGameObject().SetActive(entry->isSelected);
    // Another player named the guild: it must not carry markup into the list.
    txt_name->SetMarkup(host::Markup::Escape(entry->name));
    txt_level->text = std::to_string(entry->building1Lv);
    txt_num->text = std::to_string(entry->memberAmount) + "/" + std::to_string(MemberCap(entry->building2Lv));
    txt_fanrongdu->text = std::to_string(entry->prosperity);
    // Exactly one of the two camp marks is shown: camp 2 gets the red one, any other value the
    // blue one.
    img_campRed->GetGameObject().SetActive(entry->camp == 2);
    img_campBlue->GetGameObject().SetActive(entry->camp != 2);
}
