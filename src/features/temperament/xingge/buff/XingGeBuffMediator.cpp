/*
 * Opens the buff screen, or shows the loaded one again, and redraws it from the proxy on each buff
 * update. After loading, the order is: bind the parts, keep the handle, wire the buttons, draw,
 * then hang the screen inside the temperament screen. A click on a row only sends a request
 * through the proxy; slots and rows change when the update notice calls Refresh. Closing merely
 * deactivates the screen, which is why opening has two paths.
 */
#include "features/temperament/xingge/buff/XingGeBuffMediator.h"

#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/temperament/TemperamentUIPaths.h"
#include "features/temperament/xingge/XingGeProxy.h"
#include "features/temperament/xingge/buff/XingGeBuffItemView.h"
#include "features/temperament/xingge/buff/XingGeBuffView.h"
#include "features/temperament/xingge/screen/XingGeMediator.h"
#include "features/temperament/xingge/screen/XingGeView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

XingGeBuffMediator::XingGeBuffMediator()
    : TableMediator(NAME), self_(std::make_shared<XingGeBuffMediator*>(this)) {
    UIViewLoader::RegisterView<XingGeBuffView>(XingGeBuffView::kAssetName, {XingGeBuffView::kAssetName});
    DataModelManager::RegisterDataModel(this);
}

// The close listener locks self_ and then tests the pointer inside it, so clearing that pointer
// also covers a copy of the shared pointer that outlives the mediator.
XingGeBuffMediator::~XingGeBuffMediator() { *self_ = nullptr; }

host::InterestTable<XingGeBuffMediator> XingGeBuffMediator::Interests() {
    return {
        {N::OPEN_XINGGE_BUFF_VIEW, &XingGeBuffMediator::OpenView},
        {N::UPDATE_XINGGEBUFF, &XingGeBuffMediator::Refresh},
    };
}

void XingGeBuffMediator::OpenView() {
    if (XingGeBuffView* view = View()) {
        view->GetGameObject().SetActive(true);
        Refresh();
        return;
    }
    OpenScreenFor<XingGeBuffView>(self_, UIType::PATH_XINGGE_BUFF_VIEW,
                                  {CanvasLayerOption::Game, false, false, false},
                                  &XingGeBuffMediator::OnLoaded);
}

void XingGeBuffMediator::OnLoaded(XingGeBuffView& view) {
    view.BindParts();
    // Refresh finds the screen through view_ and returns without it, so the handle has to be set
    // first.
    if (!view_) view_ = host::Handle<XingGeBuffView>(&view);
    Bind(view);
    Refresh();
    if (XingGeView* owner = XingGeMediator::OpenView(); owner && owner->childUIParent)
        BaseUIView::setParent(view.GetGameObject().GetTransform(), owner->childUIParent->GetTransform());
    host::UserLines::Say("temperament: the buff screen opened");
    NotifyFacade(N::START_DO_NOVICE, kNoviceOpened);
}

void XingGeBuffMediator::Bind(XingGeBuffView& view) {
    std::weak_ptr<XingGeBuffMediator*> weak = self_;
    // Clearing first keeps a second Bind on the same view from making one click fire twice.
    view.GetXingGe->onClick.RemoveAllListeners();
    view.GetXingGe->onClick.AddListener([] { NotifyFacade(N::OPEN_RUMORV2PANEL); });
    view.CloseBtn->onClick.RemoveAllListeners();
    view.CloseBtn->onClick.AddListener([weak] {
        if (const auto m = weak.lock(); m && *m) (*m)->Close();
    });
}

void XingGeBuffMediator::Close() {
    XingGeBuffView* view = View();
    if (!view) return;
    view->GetGameObject().SetActive(false);
    NotifyFacade(N::START_DO_NOVICE, kNoviceClosed);
    // The temperament screen hid its effects before it asked for this screen, so they are started
    // again here.
    if (XingGeView* owner = XingGeMediator::OpenView()) owner->PlayEffects();
}

void XingGeBuffMediator::Refresh() {
    XingGeBuffView* view = View();
    XingGeProxy* model = XingGeProxy::Current();
    if (!view || !model) return;
    const std::vector<XingGeBuffVO> equipped = model->GetEquipBuff();
    for (std::size_t i = 0; i < view->BuffBtnList.size(); ++i) {
        host::Image* slot = view->BuffBtnList[i];
        // With three slots and two equipped buffs, slots 0 and 1 are filled and slot 2 is hidden;
        // buffs beyond the last slot are not drawn.
        const bool shown = i < equipped.size();
        slot->GetGameObject().SetActive(shown);
        if (!shown) continue;
        slot->GetGameObject().SetName(std::to_string(equipped[i].id));
        const std::string atlas = "SpriteSheet/" + equipped[i].pictureMerge;
        slot->sprite =
            SpriteLoader::LoadSprite(atlas, equipped[i].icon).value_or(host::Sprite{atlas, equipped[i].icon});
    }
    host::GameObject& parent = *view->ItemParent;
    const std::size_t buffs = model->XingGeBuffList().size();
    // Only the shortfall is created, and later calls reuse the rows. A new row is already counted
    // as a child when it is named, so the first becomes Item0.
    while (parent.ChildCount() < buffs) {
        host::GameObject& row = host::GameObject::Instantiate(*view->Item, &parent);
        row.SetName("Item" + std::to_string(parent.ChildCount() - 1));
        row.SetActive(true);
        XingGeBuffItemView& cell = row.GetOrAddComponent<XingGeBuffItemView>();
        // The callbacks look the proxy up at each click, so a row never keeps a pointer to it. The
        // second argument of SendEquipBuff is 1 to equip and 0 to take off.
        cell.onUse = [](std::int32_t id) {
            NotifyFacade(N::START_DO_NOVICE, kNoviceUse);
            if (XingGeProxy* buffs = XingGeProxy::Current()) {
                host::UserLines::Say("temperament: equip buff " + std::to_string(id));
                buffs->SendEquipBuff(id, 1);
            }
        };
        cell.onUnEquip = [](std::int32_t id) {
            if (XingGeProxy* buffs = XingGeProxy::Current()) {
                host::UserLines::Say("temperament: take off buff " + std::to_string(id));
                buffs->SendEquipBuff(id, 0);
            }
        };
        cell.Bind();
    }
    // Rows are filled by position, so the sort must come before the list is read: it decides which
    // buff lands in row i.
    model->SortedList();
    const std::vector<XingGeBuffVO>& sorted = model->XingGeBuffList();
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (auto* cell = parent.GetChild(i).GetComponent<XingGeBuffItemView>()) cell->UpdateItem(sorted[i]);
}
