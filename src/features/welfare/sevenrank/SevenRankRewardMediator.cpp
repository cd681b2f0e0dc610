/*
 * Opens the reward panel for one ranking type when OPEN_SEVENRANKREWARD arrives and fills its list
 * from the static table. OnOpen asks for the screen, Ready receives and binds it, and Close hides
 * it and drops the handle. Callbacks reach the mediator through self_, a shared cell that holds
 * its address.
 */
#include "features/welfare/sevenrank/SevenRankRewardMediator.h"

#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/welfare/sevenrank/SevenDayTopPo.h"
#include "features/welfare/sevenrank/SevenRankRewardPanel.h"
#include "features/welfare/sevenrank/SrRSubItem.h"
#include "host/log/UserLines.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

}  // namespace

SevenRankRewardMediator::SevenRankRewardMediator()
    : TableMediator(NAME), self_(std::make_shared<SevenRankRewardMediator*>(this)) {
    UIViewLoader::RegisterView<SevenRankRewardPanel>(SevenRankRewardPanel::kAssetName);
    host::Template::RegisterComponent(SrRSubItem::kType, [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<SrRSubItem>();
    });
}

// Nulls the address for whoever still holds the shared cell, so that it does not go on pointing at
// a destroyed mediator.
SevenRankRewardMediator::~SevenRankRewardMediator() { *self_ = nullptr; }

host::InterestTable<SevenRankRewardMediator> SevenRankRewardMediator::Interests() {
    return {{N::OPEN_SEVENRANKREWARD, &SevenRankRewardMediator::OnOpen}};
}

void SevenRankRewardMediator::OnOpen(std::int32_t type) {
    // The type is captured by value, so it stays valid however late the panel is delivered.
    OpenScreenFor<SevenRankRewardPanel>(
        self_, SevenRankRewardPanel::kPath, {CanvasLayerOption::Game, true, true, false},
        [type](SevenRankRewardMediator& m, SevenRankRewardPanel& panel) { m.Ready(panel, type); });
}

void SevenRankRewardMediator::Ready(SevenRankRewardPanel& panel, std::int32_t type) {
    panel_ = &panel;
    rankType = type;
    // Goes first, because m_GoMask and m_Dl are null until the parts are bound.
    panel.BindParts();
    std::weak_ptr<SevenRankRewardMediator*> self = self_;
    BindClick(panel.m_GoMask, self, &SevenRankRewardMediator::Close);
    std::vector<std::shared_ptr<SevenDayTopPo>> rows;
    // Copies the matching rows, so the list's records do not refer to the static table.
    for (const SevenDayTopPo& row : StaticDataManager::Instance().GetStaticData<SevenDayTopPo>())
        if (row.type == type) rows.push_back(std::make_shared<SevenDayTopPo>(row));
    panel.m_Dl->InitRendererList(nullptr, nullptr);
    panel.m_Dl->SetDataProvider(MakeListRecords(rows));
    host::UserLines::Say("seven-day ranking: rewards of type " + std::to_string(type) + ", " +
                         std::to_string(rows.size()) + " ranges");
}

void SevenRankRewardMediator::Close() {
    SevenRankRewardPanel* panel = panel_.Get();
    // Empty before the first opening and after an earlier close, so a second tap does nothing.
    if (!panel) return;
    UIManager::HideUI(panel->uiAssetName(), true, true);
    panel_.Reset();
}
