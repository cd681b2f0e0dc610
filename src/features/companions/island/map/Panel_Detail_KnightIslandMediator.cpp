/*
 * Drives the detail panel through two notifications: one hands over the panel object and shows it,
 * the other names the card whose island is to be drawn. The panel has to arrive first, because
 * drawing is skipped while no panel is bound. Each drawing rebuilds the reward ids from the
 * island's row, replaces the cells and refills the card.
 */
#include "features/companions/island/map/Panel_Detail_KnightIslandMediator.h"

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/companions/island/KnightIslandPo.h"
#include "features/companions/island/map/KnightIslandCard.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"

namespace {
using N = NotificationConstant;
}  // namespace

Panel_Detail_KnightIslandMediator::Panel_Detail_KnightIslandMediator() : TableMediator(NAME) {}

host::InterestTable<Panel_Detail_KnightIslandMediator> Panel_Detail_KnightIslandMediator::Interests() {
    return {
        {N::KNIGHTISLAND_OPEN_DETAIL, &Panel_Detail_KnightIslandMediator::ShowView},
        {N::KNIGHTISLAND_OPEN_DETAIL_ID, &Panel_Detail_KnightIslandMediator::OnDetailId},
    };
}

void Panel_Detail_KnightIslandMediator::ShowView(const host::Notification& n) {
    // The pointer form of any_cast gives null for a body of another type and does not throw, so a
    // wrong body and a null object both end in the warning.
    host::GameObject* const* panel = std::any_cast<host::GameObject*>(&n.Body());
    if (!panel || !*panel) {
        host::Log::Warning("island map: the detail panel was asked for without its object");
        return;
    }
    // Binding happens only while no panel is held, which keeps the close button at one listener
    // however often the panel is opened.
    if (!mView) {
        Panel_Detail_KnightIsland& bound = (*panel)->GetOrAddComponent<Panel_Detail_KnightIsland>();
        bound.Bind();
        mView = &bound;
        // The listener holds the panel object alone, so closing works without this mediator.
        host::Handle<host::GameObject> object(*panel);
        bound.Btn_Close->onClick.AddListener([object] {
            if (object) object->SetActive(false);
        });
    }
    (*panel)->SetActive(true);
}

// The notification carries a card index counted from 0, while the table counts islands from 1:
// index 0 shows island 1.
void Panel_Detail_KnightIslandMediator::OnDetailId(std::int32_t index) { SetPo(index + 1); }

void Panel_Detail_KnightIslandMediator::SetPo(std::int32_t id) {
    id_ = id;
    mPo = StaticDataManager::Instance().GetStaticData<KnightIslandPo>(id);
    ShowUI();
}

void Panel_Detail_KnightIslandMediator::ShowUI() {
    // The id and row set by SetPo are kept even when nothing can be drawn.
    if (!mView) return;
    GetList_Item();
    CreateList_ItemTemplate();
    ShowTemplateKnight();
}

void Panel_Detail_KnightIslandMediator::GetList_Item() {
    List_ItemID.clear();
    // An island without a row leaves the list empty, so the previous island's cells are removed
    // and none are made.
    if (!mPo) return;
    for (const std::int32_t item : KnightIslandCard::ItemIds(mPo->rareReward, id_))
        List_ItemID.push_back(item);
    for (const std::int32_t item : KnightIslandCard::ItemIds(mPo->ordinaryReward, id_))
        List_ItemID.push_back(item);
}

void Panel_Detail_KnightIslandMediator::ClearList_ItemTemplate() {
    for (const host::Handle<host::GameObject>& cell : List_ItemTemplate)
        if (host::GameObject* object = cell.Get()) {
            // Hidden before Destroy, so the old cell is out of view whenever the object itself
            // goes.
            object->SetActive(false);
            host::Engine::Destroy(*object);
        }
    List_ItemTemplate.clear();
}

void Panel_Detail_KnightIslandMediator::CreateList_ItemTemplate() {
    ClearList_ItemTemplate();
    Panel_Detail_KnightIsland& panel = *mView;
    for (host::GameObject* cell : KnightIslandCard::MakeItems(*panel.Template_Item, *panel.Grid, List_ItemID))
        List_ItemTemplate.emplace_back(cell);
}

void Panel_Detail_KnightIslandMediator::ShowTemplateKnight() {
    host::GameObject& card = *mView->Template_KnightIsland;
    // Both frames are turned off, as the card here is neither selectable nor selected.
    CellObject(card, "Image_BG (2)").SetActive(false);
    CellObject(card, "Image_Select").SetActive(false);
    KnightIslandCard::Fill(card, id_);
}
