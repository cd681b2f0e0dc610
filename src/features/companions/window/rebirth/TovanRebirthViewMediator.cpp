/*
 * Drives the popup in which a companion is reborn. A notification opens or re-shows it, and
 * Initialise then fills it from tovanProxy->curTovanVO and that companion's HeroPo row: name,
 * model, power digits and stage figures. StageOf derives the figures from the training rows, and
 * StagePanel keeps the level and pill needs in needLevel and needCount. Rebirth checks those two
 * stored values before it sends the request, so StagePanel has to have run first. Callbacks get at
 * the mediator through self_, whose pointer the destructor clears.
 */
#include "features/companions/window/rebirth/TovanRebirthViewMediator.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/HeroPo.h"
#include "features/companions/model/HeroTrainPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanHeadItem.h"
#include "features/companions/window/TovanShowViewMediator.h"
#include "features/companions/window/TovanView.h"
#include "features/companions/window/TovanViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/modelview/RoleShowModelView.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// The last training row that passes the test.
template <class Test>
const HeroTrainPo* LastRow(Test test) {
    // The table is walked backwards, so when several rows pass the test the one nearest the end
    // wins. The result points into the table and is good only as long as the table stays in place.
    const std::vector<HeroTrainPo>& rows = StaticDataManager::Instance().GetStaticData<HeroTrainPo>();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (test(*it)) return &*it;
    return nullptr;
}

// Without an item proxy the count is 0, so a rebirth that costs pills is refused rather than
// requested.
std::int32_t OwnedForRebirth(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

}  // namespace

// tovanProxy stays null when no facade is current, which is why the entry points test it before
// they use it.
TovanRebirthViewMediator::TovanRebirthViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanRebirthViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) tovanProxy = facade->RetrieveProxy<TovanProxy>();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<TovanRebirthView>(TovanRebirthView::kAssetName,
                                                 {TovanRebirthView::kAssetName});
}

// The callbacks share this cell, so nulling the pointer inside it tells a late one that the
// mediator is gone, even while something else keeps the cell itself alive.
TovanRebirthViewMediator::~TovanRebirthViewMediator() { *self_ = nullptr; }

host::InterestTable<TovanRebirthViewMediator> TovanRebirthViewMediator::Interests() {
    using M = TovanRebirthViewMediator;
    return {
        {N::OPEN_TOVAN_REBIRTH_VIEW, &M::OnShow},
        {N::UPDATE_PARCEL_ITEM, &M::OnParcel},
        {N::UPDATE_TOVAN_HEROCHANGENAME_SUCCESSED, &M::OnRenamed},
    };
}

// Mlv is a running total, so a stage's length is the difference between two rows. With Mlv 30, 60
// and 100 for rebirth counts 0, 1 and 2, a companion at count 1 and level 45 gets shown 15 (45 -
// 30), span 30 (60 - 30) and nextSpan 40 (100 - 60). Only the top row is looked up by quality; the
// others are matched by rebirth count alone.
std::optional<TovanRebirthViewMediator::Stage> TovanRebirthViewMediator::StageOf(const TovanVO& vo,
                                                                                 std::int32_t quality) {
    const std::int32_t count = vo.rebirthCount;
    const HeroTrainPo* top = LastRow([quality](const HeroTrainPo& r) { return r.Quality == quality; });
    const HeroTrainPo* cur = LastRow([count](const HeroTrainPo& r) { return r.Reincarnation == count; });
    if (!top || !cur) return std::nullopt;
    // At or beyond the top count of the quality, next is cur itself. That pointer equality is the
    // mark of the last stage, and it is tested again below.
    const HeroTrainPo* next =
        count < top->Reincarnation
            ? LastRow([count](const HeroTrainPo& r) { return r.Reincarnation == count + 1; })
            : cur;
    if (!next) return std::nullopt;
    Stage stage;
    stage.needLevel = next->rolelv;
    // Before the first rebirth there is no earlier stage to subtract, so level and cap are shown
    // as they stand.
    if (count < 1) {
        stage.span = cur->Mlv;
        stage.shown = vo.lv;
    } else {
        const HeroTrainPo* prev =
            LastRow([count](const HeroTrainPo& r) { return r.Reincarnation + 1 == count; });
        if (!prev) return std::nullopt;
        stage.span = cur->Mlv - prev->Mlv;
        stage.shown = vo.lv - prev->Mlv;
    }
    // This comes to 0 in the last stage, where next and cur are the same row.
    stage.nextSpan = next->Mlv - cur->Mlv;
    // Only the last stage of the quality has nothing to be reborn into; a next stage as long as
    // this one still costs its pills.
    stage.needCount = next == cur ? 0 : cur->ReincarnationCost;
    return stage;
}

// The close button only hides the popup, so a view that is still held is shown again and refilled;
// the screen is opened only when there is none.
void TovanRebirthViewMediator::OnShow() {
    if (TovanRebirthView* shown = view()) {
        shown->GetGameObject().SetActive(true);
        Initialise();
        return;
    }
    OpenScreenFor<TovanRebirthView>(self_, TovanRebirthView::kPath,
                                    {CanvasLayerOption::Game, false, false, false},
                                    &TovanRebirthViewMediator::Taken);
}

// Parts and clicks are bound only when no view is held yet, so a repeated delivery of the screen
// refills it without binding the handlers a second time.
void TovanRebirthViewMediator::Taken(TovanRebirthView& shown) {
    if (!view()) {
        view_ = &shown;
        shown.BindParts();
        BindControls();
    }
    Initialise();
}

// A change in the parcel can alter only the pill figures here, so the stage panel is redone and
// the name, model and power are left alone. This also runs while the popup is hidden, since the
// view is still held then.
void TovanRebirthViewMediator::OnParcel() {
    if (!view() || !tovanProxy || !tovanProxy->curTovanVO) return;
    if (const HeroPo* po =
            StaticDataManager::Instance().GetStaticData<HeroPo>(tovanProxy->curTovanVO->templateId))
        StagePanel(*po);
}

void TovanRebirthViewMediator::OnRenamed() {
    TovanRebirthView* popup = view();
    if (popup && popup->RoleName && tovanProxy && tovanProxy->curTovanVO)
        popup->RoleName->text = tovanProxy->curTovanVO->name;
}

void TovanRebirthViewMediator::BindControls() {
    TovanRebirthView* popup = view();
    std::weak_ptr<TovanRebirthViewMediator*> self = self_;
    using M = TovanRebirthViewMediator;
    BindClick(popup->CloseBtn, self, [](M& m) {
        if (TovanRebirthView* v = m.view()) v->GetGameObject().SetActive(false);
    });
    BindClick(popup->BtnChangeName, self, [](M& m) {
        if (m.tovanProxy && m.tovanProxy->curTovanVO)
            m.SendNotification(N::SHOW_TOVAN_CHANGENAME, m.tovanProxy->curTovanVO);
    });
    BindClick(popup->AddItem, self, [](M& m) {
        m.SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{kRebirthPill, 1});
    });
    BindClick(popup->RebirthBtn, self, [](M& m) { m.Rebirth(); });
    if (popup->itemCell) {
        // The click action holds a handle instead of the raw pointer, so that it can tell when the
        // cell no longer exists.
        host::Handle<ItemCellView> cell(popup->itemCell);
        popup->itemCell->SetOnClickAction([cell](const ItemCellView::ClickTarget&) {
            const ItemProxy* items = ItemProxy::Current();
            const ItemVOPtr owned = items ? items->GetParcelItemVOByID(kRebirthPill) : nullptr;
            // Without an owned pill there is no stack to describe.
            if (!owned || !cell.Get()) return;
            PropTip::Show(*owned, cell.Get()->GetGameObject().GetComponent<host::RectTransform>());
        });
    }
}

// The checks at the top serve the helpers as well: between them they dereference the popup, the
// proxy and the current companion without testing again.
void TovanRebirthViewMediator::Initialise() {
    TovanRebirthView* popup = view();
    if (!popup || !tovanProxy || !tovanProxy->curTovanVO) return;
    // When the companion window is up, the popup is moved under its childUIParent; otherwise it
    // stays where the screen was opened.
    if (auto* window = host::Facade::Current() ? host::Facade::Current()->RetrieveMediator<TovanViewMediator>(
                                                     TovanViewMediator::NAME)
                                               : nullptr)
        if (TovanView* shown = window->view(); shown && shown->childUIParent)
            BaseUIView::setParent(popup->GetGameObject().GetTransform(),
                                  shown->childUIParent->GetGameObject().GetTransform());
    if (popup->roleModel) popup->roleModel->InitPanel();
    const HeroPo* po =
        StaticDataManager::Instance().GetStaticData<HeroPo>(tovanProxy->curTovanVO->templateId);
    if (!po) return;
    NameAndType(*po);
    Model(*po);
    Power();
    StagePanel(*po);
    // The texts are read back from the widgets, so the line reports what the popup displays.
    host::UserLines::Say("companions: rebirth of " + tovanProxy->curTovanVO->name + ": \"" +
                         (popup->LvText1 ? popup->LvText1->text : "") + "\", \"" +
                         (popup->NeedLv ? popup->NeedLv->text : "") + "\", pills \"" +
                         (popup->Count ? popup->Count->text : "") + "\"");
}

void TovanRebirthViewMediator::NameAndType(const HeroPo& po) {
    TovanRebirthView* popup = view();
    if (popup->RoleName) popup->RoleName->text = po.name;
    host::Image* marks[] = {popup->img_wai, popup->img_nei, popup->img_fang, popup->img_yi, popup->img_fu};
    // Types 1 to 5 pick one mark each, so type 3 shows img_fang; any other type leaves all five
    // hidden.
    for (int i = 0; i < 5; ++i) SetShown(marks[i], po.type == i + 1);
}

void TovanRebirthViewMediator::Model(const HeroPo& po) {
    TovanRebirthView* popup = view();
    if (!popup->roleModel) return;
    RoleShowModelView& viewer = *popup->roleModel;
    const glm::vec3 position = TovanShowViewMediator::Placement(po.rebirthPosition);
    const glm::vec3 scale = TovanShowViewMediator::Placement(po.rebirtScale);
    const glm::vec3 camera = TovanShowViewMediator::Placement(po.listCameraPosition);
    host::Transform& at = viewer.GetGameObject().GetTransform();
    // A zero vector counts as not set and leaves the transform as it is. Applying a zero scale
    // would make the model vanish.
    if (position != glm::vec3(0)) at.SetLocalPosition(position);
    if (scale != glm::vec3(0)) at.SetLocalScale(scale);
    if (host::Camera* eye = viewer.modelCamera.Get(); eye && camera != glm::vec3(0))
        eye->GetGameObject().GetTransform().SetLocalPosition(camera);
    viewer.showTovanModal(po.model, 0, false, false);
}

void TovanRebirthViewMediator::Power() {
    TovanRebirthView* popup = view();
    TovanVO& vo = *tovanProxy->curTovanVO;
    // The score is written into the shared companion object, so other holders of it, such as the
    // share card, read the refreshed value.
    vo.real_pingfen = TovanProxy::GetPingFen(&vo);
    host::GameObject& digits = *popup->fight;
    // All digits are hidden first because the children are reused: going from 12050 to 998 leaves
    // five children, of which only the first three are shown again.
    for (std::size_t i = 0; i < digits.ChildCount(); ++i) digits.GetChild(i).SetActive(false);
    const std::string text = std::to_string(vo.power);
    // Num is cloned only until there are enough children for the digits; they are never removed,
    // so the row keeps the length of the longest number shown.
    while (digits.ChildCount() < text.size())
        host::GameObject::Instantiate(popup->Num->GetGameObject(), &digits).SetActive(false);
    for (std::size_t i = 0; i < text.size(); ++i) {
        host::GameObject& child = digits.GetChild(i);
        // The sprite is chosen by character, so the digit 7 takes "power_change_7".
        if (auto* image = child.GetComponent<host::Image>())
            image->sprite = screen_parts::Sprite("number", std::string("power_change_") + text[i]);
        child.SetActive(true);
    }
}

void TovanRebirthViewMediator::StagePanel(const HeroPo& po) {
    TovanRebirthView* popup = view();
    const std::shared_ptr<TovanVO>& vo = tovanProxy->curTovanVO;
    const std::optional<Stage> stage = StageOf(*vo, po.quality);
    if (!stage) {
        // Without the training rows there is no stage to show and nothing the rebirth may cost.
        needCount = 0;
        return;
    }
    // Both needs are kept in the mediator because Rebirth reads them on a later click.
    needLevel = stage->needLevel;
    needCount = stage->needCount;
    if (popup->NeedLv)
        popup->NeedLv->text =
            TovanProxy::Substitute("当前转生需要人物等级{0}级", {std::to_string(needLevel)});
    for (TovanHeadItem* head : {popup->NowheadItem, popup->NextheadItem})
        if (head) head->UpdateTovanVo(vo, 1);
    const std::int32_t owned = OwnedForRebirth(kRebirthPill);
    if (popup->itemCell) popup->itemCell->UpdateItemCellView(kRebirthPill);
    // With 3 pills owned and 5 needed the add button appears and the count reads 3/5; with 5 or
    // more it is hidden.
    SetShown(popup->AddItem, owned < needCount);
    if (popup->Count)
        popup->Count->SetMarkup(host::Markup::Own("<color=#108128>" + std::to_string(owned) +
                                                  "</color><color=#3a4a59>/" + std::to_string(needCount) +
                                                  "</color>"));
    if (popup->LvText1)
        popup->LvText1->text = "LV." + std::to_string(stage->shown) + "/" + std::to_string(stage->span);
    if (popup->LvText2)
        popup->LvText2->SetMarkup(
            host::Markup::Own("LV.1<color=#108128>/" + std::to_string(stage->nextSpan) + "</color>"));
}

// Checks the role's level first, then the pills, then the stage cap, and shows the tip of the
// first one that fails. A missing role proxy counts as too low a level.
void TovanRebirthViewMediator::Rebirth() {
    TovanRebirthView* popup = view();
    if (!popup || !tovanProxy || !tovanProxy->curTovanVO) return;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role || role->roleBaseInfo().level < needLevel) {
        PopTips::ShowPopTips("人物等级不足！");
        return;
    }
    if (OwnedForRebirth(kRebirthPill) < needCount) {
        PopTips::ShowPopTips("转生丹数量不足！");
        return;
    }
    // A need of 0 passes the pill check above and is caught here. It stands for the last stage,
    // but also for missing training rows and for the state after Reset, so none of these sends a
    // request.
    if (needCount == 0) {
        PopTips::ShowPopTips("转生等级已达上限！");
        return;
    }
    // The popup is hidden before the request goes out and does not wait for an answer.
    popup->GetGameObject().SetActive(false);
    host::UserLines::Say("companions: " + tovanProxy->curTovanVO->name + " is to be reborn");
    tovanProxy->RequestTovanRebirth(tovanProxy->curTovanVO->id);
}
