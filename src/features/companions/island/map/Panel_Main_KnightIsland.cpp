/*
 * Shows the island that was found, with its ordinary rewards in one grid and its rare ones in the
 * other, and sends the player on to comprehension or to another search. ShowUI is the entry: it
 * looks up the row, refills the card, rebuilds both lists and, if given a starting point, flies
 * the card home. The buttons only send notifications, so the panel changes again when ShowUI is
 * next called.
 */
#include "features/companions/island/map/Panel_Main_KnightIsland.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/companions/island/KnightIslandPo.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "features/companions/island/map/KnightIslandCard.h"
#include "features/companions/island/map/KnightIslandView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"

namespace {
using N = NotificationConstant;

// A handle may already be empty if its cell went with its parent, hence the test before each
// Destroy. The list is cleared either way.
void DestroyAll(std::vector<host::Handle<host::GameObject>>& cells) {
    for (const host::Handle<host::GameObject>& cell : cells)
        if (host::GameObject* object = cell.Get()) {
            object->SetActive(false);
            host::Engine::Destroy(*object);
        }
    cells.clear();
}
}  // namespace

void Panel_Main_KnightIsland::OnBound() {
    // The listeners hold a handle and test it, so a press after the component is gone does
    // nothing.
    host::Handle<Panel_Main_KnightIsland> self(this);
    Btn_Enter->onClick.AddListener([self] {
        if (self) self->OnClick_Btn_Enter();
    });
    Btn_Rerandom->onClick.AddListener([self] {
        if (self) self->OnClick_Btn_Rerandom();
    });
    // Read at binding, before any flight has moved the card; a later reading could catch it
    // halfway.
    Pos_Default = Template_KnightIsland->GetTransform().LocalPosition();
}

void Panel_Main_KnightIsland::ShowUI(std::int32_t islandId, const glm::vec3& pos) {
    // Makes sure that the widgets and Pos_Default are set before they are used below.
    Bind();
    id = islandId;
    mPo = StaticDataManager::Instance().GetStaticData<KnightIslandPo>(id);
    UpdateTemplate_KnigthIslan();
    Template_Item->SetActive(true);
    const KnightIslandProxy* model = KnightIslandProxy::Current();
    Text_Num->text = std::to_string(model ? model->CostMoney() : 0);
    // An island without a row passes an empty column, which still clears the cells of the island
    // shown before.
    UpdateList(mPo ? mPo->ordinaryReward.c_str() : "", List_NormalID, List_NormalItem, *Grid01);
    UpdateList(mPo ? mPo->rareReward.c_str() : "", List_RareID, List_RareItem, *Grid02);
    Template_Item->SetActive(false);
    if (pos != glm::vec3(0)) {
        host::Transform& card = Template_KnightIsland->GetTransform();
        // The start is set as a position in the scene, while the tween ends at a local one. The
        // two must not be swapped: the caller's point lies outside this panel's coordinates.
        card.SetPosition(pos);
        host::TweenManager::Instance().Start(host::Tweens::LocalMove(card, Pos_Default, kFlySeconds));
    }
}

void Panel_Main_KnightIsland::UpdateTemplate_KnigthIslan() {
    host::GameObject& card = *Template_KnightIsland;
    CellObject(card, "Image_BG (2)").SetActive(false);
    CellObject(card, "Image_Select").SetActive(false);
    KnightIslandCard::Fill(card, id);
}

// Both ids and cells are overwritten. The old cells are destroyed before new ones are made, so the
// grid does not collect rewards from several islands.
void Panel_Main_KnightIsland::UpdateList(const char* column, std::vector<std::int32_t>& ids,
                                         std::vector<host::Handle<host::GameObject>>& cells,
                                         host::GameObject& grid) {
    DestroyAll(cells);
    ids = KnightIslandCard::ItemIds(column, id);
    for (host::GameObject* cell : KnightIslandCard::MakeItems(*Template_Item, grid, ids))
        cells.emplace_back(cell);
}

void Panel_Main_KnightIsland::OnClick_Btn_Enter() {
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(KnightIslandView::kAssetName));
    NotifyFacade(N::KNIGHTISLAND_CANWU_OPEN);
}

void Panel_Main_KnightIsland::OnClick_Btn_Rerandom() {
    const KnightIslandProxy* model = KnightIslandProxy::Current();
    // The price is read again at the press and not taken from Text_Num. Holding exactly the price
    // is enough: with a price of 50, 50 passes and 49 brings up the tip.
    const std::int32_t price = model ? model->CostMoney() : 0;
    if (Util_ZAD::GetMoneyNumByType(kGoldIngots) < price) {
        PopTips::ShowPopTips("元宝不足");
        return;
    }
    NotifyFacade(N::CMD_KNIGHT_ISLAND_RERANDOM_ROOM_IN);
}
