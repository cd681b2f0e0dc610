/*
 * Shows which items a recruit type can bring. The open notification carries the type; OnOpen asks
 * for the panel and, once it is there, Loaded sorts the matching HeroChouPo rows into three
 * sections and has each section make its cells. A short coroutine then hides the group and shows
 * it again. Between opens the mediator keeps only a handle to the panel and the shared self_
 * pointer.
 */
#include "features/companions/recruit/collection/RecCollectionMediator.h"

#include <array>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/companions/recruit/HeroChouPo.h"
#include "features/companions/recruit/collection/RecCollectionItem.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// Hiding and showing the group a moment after the build lets its layout settle on the cells.
host::Task Relayout(host::Handle<host::GameObject> group) {
    co_await host::WaitForSeconds{RecCollectionMediator::kRelayoutStep};
    // The panel can be closed during either wait, so the handle is tested after each one before
    // the group is touched.
    if (!group) co_return;
    group->SetActive(false);
    co_await host::WaitForSeconds{RecCollectionMediator::kRelayoutStep};
    if (group) group->SetActive(true);
}

}  // namespace

RecCollectionMediator::RecCollectionMediator()
    : TableMediator(NAME), self_(std::make_shared<RecCollectionMediator*>(this)) {
    UIViewLoader::RegisterView<RecCollectionPanel>(RecCollectionPanel::kAssetName,
                                                   {RecCollectionPanel::kAssetName});
}

// Callbacks that still hold self_ find null there instead of a destroyed mediator.
RecCollectionMediator::~RecCollectionMediator() { *self_ = nullptr; }

host::InterestTable<RecCollectionMediator> RecCollectionMediator::Interests() {
    return {{N::OPEN_RECCOLLECTION, &RecCollectionMediator::OnOpen}};
}

// Within 1 to 8, odd groups go to section 0 and even ones to 1: group 3 gives 0, group 6 gives 1.
// Other values, such as 0 or 9, give 2, so the result always fits the three-element arrays in
// Loaded.
int RecCollectionMediator::SectionOf(std::int32_t group) {
    if (group >= 1 && group <= 8) return group % 2 == 1 ? 0 : 1;
    return 2;
}

void RecCollectionMediator::OnOpen(std::int32_t type) {
    OpenScreenFor<RecCollectionPanel>(
        self_, RecCollectionPanel::kPath, {CanvasLayerOption::Game, true, true, false},
        [type](RecCollectionMediator& m, RecCollectionPanel& shown) { m.Loaded(shown, type); });
}

void RecCollectionMediator::Loaded(RecCollectionPanel& shown, std::int32_t type) {
    panel_ = &shown;
    shown.BindParts();
    const host::Handle<RecCollectionPanel> held(&shown);
    BindClick(shown.m_BtnClose, held, [](RecCollectionPanel& panel) { panel.DestoryUI(); });
    std::array<std::vector<std::int32_t>, 3> sections;
    for (const HeroChouPo& row : StaticDataManager::Instance().GetStaticData<HeroChouPo>())
        if (row.Classify == type)
            sections[static_cast<std::size_t>(SectionOf(row.Group))].push_back(row.Item);
    // Same order as the numbers SectionOf returns; changing one without the other puts rows under
    // the wrong section.
    const std::array<RecCollectionItem*, 3> parts{shown.m_ItemTovan, shown.m_ItemTovanp, shown.m_Item};
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->Fill(sections[i]);
    shown.m_Group->SetEnabled(false);
    shown.m_Group->SetEnabled(true);
    shown.StartCoroutine(Relayout(host::Handle<host::GameObject>(&shown.m_Group->GetGameObject())));
    host::UserLines::Say("companions: the pool preview of recruit type " + std::to_string(type) + " lists " +
                         std::to_string(sections[0].size()) + " and " + std::to_string(sections[1].size()) +
                         " companions and " + std::to_string(sections[2].size()) + " items");
}
