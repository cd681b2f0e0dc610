/*
 * Drives the left side of the companion window: it turns notifications and clicks into redraws of
 * the panel and requests to TovanProxy. The first opening binds the panel; until then the other
 * handlers do nothing. FullRefresh chooses which companion to show, MarkSelected flags it for the
 * head list, and Select makes it proxy->curTovanVO and draws its details. That pointer is the
 * state shared with the rest of the window, so the buttons and feeding read it at the moment of
 * use. showFeed and canReBirth decide between them which feeding and rebirth controls are visible.
 */
#include "features/companions/window/TovanShowViewMediator.h"

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/HeroPo.h"
#include "core/records/ItemVO.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/SystemParamPo.h"
#include "features/companions/model/HeroTrainPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanHeadTemplate.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "role/modelview/RoleShowModelView.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
// SystemParamPo row whose param lists the lowest companion level for each experience item.
constexpr std::int32_t kLeastLevels = 238;
constexpr std::int32_t kOneKeyGuide = 406;
// Value of proxy->type at which Content and EmbattleBtn are hidden while the heads stay.
constexpr std::int32_t kPotentialTab = 3;

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

}  // namespace

TovanShowViewMediator::TovanShowViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanShowViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        proxy = facade->RetrieveProxy<TovanProxy>();
        roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    // The head list in BindParts is given the same kType, so this has to be registered before the
    // list creates its cells.
    host::Template::RegisterComponent(
        TovanHeadTemplate::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<TovanHeadTemplate>(); });
}

// Click and enable callbacks hold weak references to self_. One that has already locked it finds
// null here instead of a destroyed mediator.
TovanShowViewMediator::~TovanShowViewMediator() { *self_ = nullptr; }

// Changes that show on the heads alone redraw the list; those that alter the level, points or
// rebirth state of the current companion go through OnReselect, which draws its details again.
host::InterestTable<TovanShowViewMediator> TovanShowViewMediator::Interests() {
    using M = TovanShowViewMediator;
    return {
        {N::OPEN_TOVAN_SHOW_VIEW, &M::OnOpen},
        {N::UPDATE_TOVAN_DATA, &M::OnData},
        {N::UPDATE_TOVAN_DEAD_INFO, &M::OnRedrawHeads},
        {N::UPDATE_TOVAN_HEROSETISFIGHT_SUCCESSED, &M::OnRedrawHeads},
        {N::UPDATE_TOVAN_HEROLOCK_SUCCESSED, &M::OnRedrawHeads},
        {N::UPDATE_TOVAN_REDPOINT, &M::OnRedrawHeads},
        {N::UPDATE_TOVAN_HEROLINEUP_SUCCESSED, &M::OnRedrawHeads},
        {N::UPDATE_TOVAN_HEROCHANGENAME_SUCCESSED, &M::OnRenamed},
        {N::UPDATE_TOVAN_ADDPOINT_SUCCESSED, &M::OnReselect},
        {N::UPDATE_TOVAN_HEROUPLV_SUCCESSED, &M::OnReselect},
        {N::TOVAN_REBIRTH_SUC, &M::OnReselect},
        {N::TOVAN_CULTURE_SUC, &M::OnReselect},
        {N::UPDATE_PARCEL_ITEM, &M::OnParcel},
        {N::SELECT_TOVAN_HEAD, &M::OnSelectHead},
        {N::SELECT_PAGE, &M::OnSelectPage},
        {N::UPDATE_TOVAN_POWER, &M::OnPower},
    };
}

// Pieces are separated by '|' and counted from kFirstExpItem. With "1|20|40", item kFirstExpItem +
// 1 has index 1 and gives 20. An item outside the list or a piece that is not a number gives none.
std::optional<std::int32_t> TovanShowViewMediator::LeastLevelIn(const std::string& param,
                                                                std::int32_t itemId) {
    const std::vector<std::string> pieces = StringUtil::Split(param, '|');
    // Widened to 64 bits so that the subtraction can't overflow for any item id.
    const std::int64_t index = static_cast<std::int64_t>(itemId) - kFirstExpItem;
    if (index < 0 || static_cast<std::uint64_t>(index) >= pieces.size()) return std::nullopt;
    return StringUtil::TryParseInt(pieces[static_cast<std::size_t>(index)]);
}

// True when the companion has rebirths left and has reached the level its next one asks for.
// Missing table rows give false, which leaves the feeding controls in place.
bool TovanShowViewMediator::RebirthTest(const TovanVO& vo) {
    const HeroPo* po = Tables().GetStaticData<HeroPo>(vo.templateId);
    if (!po) return false;
    const HeroTrainPo* last = nullptr;
    // There is no break: the last row of this quality in table order wins, and its Reincarnation
    // is the limit on rebirths.
    for (const HeroTrainPo& row : Tables().GetStaticData<HeroTrainPo>())
        if (row.Quality == po->quality) last = &row;
    if (!last || vo.rebirthCount >= last->Reincarnation) return false;
    // The row for the rebirths done so far gives the level needed. With rebirthCount 1 and a row
    // of Reincarnation 1 and Mlv 60, level 60 passes and level 59 does not.
    for (const HeroTrainPo& row : Tables().GetStaticData<HeroTrainPo>())
        if (row.Reincarnation == vo.rebirthCount) return vo.lv >= row.Mlv;
    return false;
}

// Reads "x,y,z". "0,1.5,-3" gives (0, 1.5, -3); a wrong number of parts or one unreadable part
// gives the zero vector, which Select takes as "leave the viewer as it is".
glm::vec3 TovanShowViewMediator::Placement(const std::string& text) {
    const std::vector<std::string> parts = StringUtil::Split(text, ',');
    if (parts.size() != 3) return glm::vec3(0);
    glm::vec3 value(0);
    for (int i = 0; i < 3; ++i) {
        const std::optional<float> number = StringUtil::TryParseFloat(parts[static_cast<std::size_t>(i)]);
        if (!number) return glm::vec3(0);
        value[i] = *number;
    }
    return value;
}

void TovanShowViewMediator::OnOpen(const host::Notification& n) {
    if (!panel()) {
        // any_cast matches the exact type, so the sender has to pass a plain TovanShowView*;
        // another type or a null pointer leaves the panel unbound.
        auto* const* body = std::any_cast<TovanShowView*>(&n.Body());
        if (!body || !*body) return;
        tovanShowView = *body;
        TovanShowView& view = **body;
        // The order matters: BindButtons reaches the view through panel(), and it attaches clicks
        // to the item cells that BindParts creates.
        view.BindParts();
        BindButtons();
        std::weak_ptr<TovanShowViewMediator*> self = self_;
        view.OnEnableCallBack = [self] {
            if (const auto m = self.lock(); m && *m) (*m)->RedrawHeads();
        };
        SetShown(view.ChangeNameBtn, true);
        // The full bar width has to be read before FullRefresh, because Select overwrites the
        // bar's size.
        if (auto* rect = view.img_exp->GetGameObject().GetComponent<host::RectTransform>())
            expWidth = rect->SizeDelta().x;
        view.curTovanModelView->InitPanel();
        FullRefresh();
    }
    HeadListRule();
}

void TovanShowViewMediator::OnData() {
    if (panel()) FullRefresh();
}

void TovanShowViewMediator::OnRedrawHeads() {
    if (panel()) RedrawHeads();
}

void TovanShowViewMediator::OnRenamed() {
    TovanShowView* view = panel();
    if (!view || !proxy || !proxy->curTovanVO) return;
    view->txt_name->text = proxy->curTovanVO->name;
    host::UserLines::Say("companions: the name reads " + view->txt_name->text);
}

// The companion is the same one, so asTap is false; as a tap, Select would return at once. The
// model is not loaded again, since the pointer is unchanged.
void TovanShowViewMediator::OnReselect() {
    if (!panel() || !proxy || !proxy->curTovanVO) return;
    const std::shared_ptr<TovanVO> current = proxy->curTovanVO;
    Select(current, false);
    FeedRedPoints();
}

void TovanShowViewMediator::OnParcel() {
    if (!panel()) return;
    FillItemCells();
    RedrawHeads();
    FeedRedPoints();
}

void TovanShowViewMediator::OnSelectHead(const host::Notification& n) {
    if (!panel() || !proxy) return;
    const auto* body = std::any_cast<std::shared_ptr<TovanVO>>(&n.Body());
    if (!body || !*body) return;
    const std::shared_ptr<TovanVO> vo = *body;
    // Compared by id, so a tap on the current companion is ignored even when the head carries
    // another object for it.
    if (proxy->curTovanVO && proxy->curTovanVO->id == vo->id) return;
    // The flag is set before the redraw so that the list handed over already carries the new
    // selection.
    MarkSelected(vo);
    RedrawHeads();
    Select(vo, true);
}

void TovanShowViewMediator::OnSelectPage() {
    if (panel()) HeadListRule();
}

void TovanShowViewMediator::OnPower() {
    if (panel() && proxy && proxy->curTovanVO) DrawPower(proxy->curTovanVO->power);
}

void TovanShowViewMediator::BindButtons() {
    TovanShowView* view = panel();
    std::weak_ptr<TovanShowViewMediator*> self = self_;
    using M = TovanShowViewMediator;
    // The companion is looked up when the button is clicked, not when it is bound, so one binding
    // serves every later selection. Without a companion the click does nothing.
    auto withCurrent = [](const char* name) {
        return [name](M& m) {
            if (m.proxy && m.proxy->curTovanVO) m.SendNotification(name, m.proxy->curTovanVO);
        };
    };
    BindClick(view->AddPointBtn, self, withCurrent(N::SHOW_TOVAN_ADDPOINT));
    BindClick(view->XiangXiInfoBtn, self, withCurrent(N::SHOW_TOVAN_XIANGXIINFO));
    BindClick(view->ChangeNameBtn, self, withCurrent(N::SHOW_TOVAN_CHANGENAME));
    BindClick(view->EmbattleBtn, self, [](M& m) { m.SendNotification(N::SHOW_TOVAN_EMBATTLE); });
    BindClick(view->ReBirthBtn, self, [](M& m) { m.SendNotification(N::OPEN_TOVAN_REBIRTH_VIEW); });
    BindClick(view->FeedBtn, self, [](M& m) {
        m.showFeed = !m.showFeed;
        m.FeedRowRule();
    });
    BindClick(view->OneKeyFeedBtn, self, [](M& m) { m.OneKeyFeed(); });
    host::Button* more[] = {view->AddItem1, view->AddItem2, view->AddItem3};
    // Each button captures its own body: the item id and a 1. AddItem2, for instance, asks for
    // kFirstExpItem + 1.
    for (std::int32_t i = 0; i < kExpItemCount; ++i) {
        const std::vector<std::int32_t> body{kFirstExpItem + i, 1};
        BindClick(more[i], self, [body](M& m) { m.SendNotification(N::SHOW_GET_WAY_VIEW, body); });
    }
    for (ItemCellView* cell : view->itemCells) {
        if (!cell) continue;
        cell->SetOnClickAction([self](const ItemCellView::ClickTarget& target) {
            const auto m = self.lock();
            if (!m || !*m) return;
            // The target can hold other kinds of value; a click feeds only when it carries an item
            // record.
            if (const auto* item = std::get_if<ItemVOPtr>(&target)) (*m)->FeedOne(*item);
        });
    }
}

// Sets which large parts are visible for the current tab, then redraws the heads. On tab 0 it also
// requests the current companion's attributes.
void TovanShowViewMediator::HeadListRule() {
    TovanShowView* view = panel();
    if (!view || !proxy) return;
    if (proxy->type == 0 && proxy->curTovanVO) proxy->RequestHeroGetAttribute(proxy->curTovanVO->id);
    const bool potential = proxy->type == kPotentialTab;
    SetShown(view->Content, !potential);
    SetShown(view->EmbattleBtn, !potential);
    SetShown(view->NotTovan, false);
    SetShown(view->HeadContent, true);
    // Comes after the tab's rule so that an empty list overrides it on every tab.
    if (proxy->IsTovanListEmpty()) {
        SetShown(view->Content, false);
        SetShown(view->HeadContent, false);
        SetShown(view->NotTovan, true);
    }
    RedrawHeads();
}

void TovanShowViewMediator::RedrawHeads() {
    TovanShowView* view = panel();
    if (!view || !proxy) return;
    view->headScrollList->SetDataProvider(MakeListRecords(proxy->GetTovanBagList()));
    view->headScrollList->RefreshDataProvider();
}

// Rebuilds the whole panel from the proxy's data and closes the feeding row. With no companions it
// shows NotTovan and stops.
void TovanShowViewMediator::FullRefresh() {
    TovanShowView* view = panel();
    if (!view || !proxy) return;
    if (proxy->IsTovanListEmpty()) {
        SetShown(view->Content, false);
        SetShown(view->HeadContent, false);
        SetShown(view->NotTovan, true);
        return;
    }
    HeadListRule();
    showFeed = false;
    FeedRowRule();
    FeedRedPoints();
    std::shared_ptr<TovanVO> shown;
    // Looked up again by id because the data may have been replaced by new objects. If the current
    // companion is gone, the first one in sorted order with isFight above 0 is taken, and failing
    // that the front of the bag list.
    if (proxy->curTovanVO) shown = proxy->GetTovanVO(proxy->curTovanVO->id);
    if (!shown)
        for (const TovanProxy::Tovan& vo : proxy->GetSortTovanVOListData())
            if (vo->isFight > 0) {
                shown = vo;
                break;
            }
    if (!shown && !proxy->TovanBagList.empty()) shown = proxy->TovanBagList.front();
    if (!shown) return;
    MarkSelected(shown);
    RedrawHeads();
    Select(shown, false);
}

// Both lists are cleared, as they need not hold the same objects. The flag on vo is set last,
// since vo may itself be an entry that was just cleared.
void TovanShowViewMediator::MarkSelected(const std::shared_ptr<TovanVO>& vo) {
    if (!proxy) return;
    for (const TovanProxy::Tovan& entry : proxy->TovanBagList) entry->isSelected = false;
    for (const TovanProxy::Tovan& entry : proxy->tovanVOList) entry->isSelected = false;
    vo->isSelected = true;
}

// Makes vo the current companion and draws its details. It can run again for the same companion
// after a change; asTap adds the early return for a repeated tap.
void TovanShowViewMediator::Select(const std::shared_ptr<TovanVO>& vo, bool asTap) {
    TovanShowView* view = panel();
    if (!view || !proxy || !vo) return;
    if (asTap && proxy->curTovanVO == vo) return;
    const HeroPo* po = Tables().GetStaticData<HeroPo>(vo->templateId);
    // Without a HeroPo row nothing has been changed yet, so the previous companion stays current
    // and on screen.
    if (!po) return;
    // Pointers are compared, so the model is reloaded for a different object but not each time the
    // current one gains a level or experience.
    if (proxy->curTovanVO != vo) {
        RoleShowModelView& viewer = *view->curTovanModelView;
        if (host::GameObject* stage = viewer.modelObj.Get()) {
            const glm::vec3 position = Placement(po->listPosition);
            const glm::vec3 scale = Placement(po->listScale);
            // A zero vector means that the table gives no usable value; applied as a scale it
            // would shrink the model to nothing.
            if (position != glm::vec3(0)) stage->GetTransform().SetLocalPosition(position);
            if (scale != glm::vec3(0)) stage->GetTransform().SetLocalScale(scale);
        }
        const glm::vec3 camera = Placement(po->listCameraPosition);
        if (host::Camera* eye = viewer.modelCamera.Get(); eye && camera != glm::vec3(0))
            eye->GetGameObject().GetTransform().SetLocalPosition(camera);
        viewer.showTovanModal(po->model, 0, false, false);
    }
    // Set before the notification goes out, so that a handler reading proxy->curTovanVO finds the
    // new companion.
    proxy->curTovanVO = vo;
    proxy->RequestHeroGetAttribute(vo->id);
    SendNotification(N::UPDATE_TOVAN_INFO);

    view->txt_name->text = vo->name;
    host::Image* qualities[] = {view->img_puTong, view->img_zhenGui, view->img_xiYou, view->img_jueShi};
    // Quality 3 matches i = 1 and shows img_zhenGui; a quality outside 2 to 5 shows none of the
    // four.
    for (int i = 0; i < 4; ++i) SetShown(qualities[i], po->quality == i + 2);
    host::Image* roles[] = {view->img_wai, view->img_nei, view->img_fang, view->img_yi, view->img_fu};
    for (int i = 0; i < 5; ++i) SetShown(roles[i], po->type == i + 1);

    // A companion ready for rebirth gets ReBirthBtn in place of the feeding controls. FeedBtn is
    // set after this choice because FeedRowRule may have just shown it.
    canReBirth = RebirthTest(*vo);
    if (canReBirth) {
        for (ItemCellView* cell : view->itemCells)
            if (cell) cell->GetGameObject().SetActive(false);
        for (host::Button* more : {view->AddItem1, view->AddItem2, view->AddItem3}) SetShown(more, false);
        SetShown(view->OneKeyFeedBtn, false);
    } else {
        FeedRowRule();
        FillItemCells();
    }
    SetShown(view->FeedBtn, !canReBirth);
    SetShown(view->ReBirthBtn, canReBirth);
    DrawPower(vo->power);
    view->txt_level->SetMarkup(host::Markup::Own(std::to_string(TovanProxy::getTovanLevel(vo.get())) +
                                                 LocalizationText::GetText("Grade")));

    const NewLvConfigPo* level = Tables().GetStaticData<NewLvConfigPo>(vo->lv);
    if (!level) return;
    const std::int32_t need = level->heroExp;
    // Experience beyond the need is cut off in the text: 250 of 200 reads "200/200". A companion
    // ready for rebirth shows the full amount too.
    view->txt_expNumTxt->text =
        std::to_string(canReBirth ? need : std::min(vo->exp, need)) + "/" + std::to_string(need);
    if (auto* rect = view->img_exp->GetGameObject().GetComponent<host::RectTransform>()) {
        float width = expWidth;
        // With 50 of 200 the bar gets a quarter of expWidth. Negative experience counts as 0, and
        // the width never exceeds expWidth. A need of 0 keeps the full bar and avoids a division
        // by zero.
        if (!canReBirth && need != 0)
            width = std::min(expWidth,
                             expWidth * static_cast<float>(std::max(vo->exp, 0)) / static_cast<float>(need));
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    }
    host::UserLines::Say("companions: showing " + std::to_string(vo->id) + " " + vo->name + ", " +
                         view->txt_level->text + ", experience " + view->txt_expNumTxt->text + ", power " +
                         std::to_string(vo->power) + (canReBirth ? ", ready for rebirth" : ""));
}

// Applies showFeed to the item cells and their buttons. An AddItem button appears only while the
// row is open and fewer than one of its item is held; without an ItemProxy all three items count
// as missing.
void TovanShowViewMediator::FeedRowRule() {
    TovanShowView* view = panel();
    if (!view) return;
    host::Button* more[] = {view->AddItem1, view->AddItem2, view->AddItem3};
    const ItemProxy* items = ItemProxy::Current();
    for (std::int32_t i = 0; i < kExpItemCount; ++i) {
        if (ItemCellView* cell = view->itemCells[static_cast<std::size_t>(i)])
            cell->GetGameObject().SetActive(showFeed);
        SetShown(more[i], showFeed && (!items || items->GetParcelItemNumByID(kFirstExpItem + i) < 1));
    }
    SetShown(view->OneKeyFeedBtn, true);
    if (!showFeed) SetShown(view->FeedBtn, true);
}

void TovanShowViewMediator::FillItemCells() {
    TovanShowView* view = panel();
    if (!view) return;
    const ItemProxy* items = ItemProxy::Current();
    for (std::int32_t i = 0; i < kExpItemCount; ++i) {
        ItemCellView* cell = view->itemCells[static_cast<std::size_t>(i)];
        if (!cell) continue;
        const std::int32_t itemId = kFirstExpItem + i;
        // A held item passes its parcel record, the kind of value FeedOne works with. For one not
        // held, the cell gets just the item id.
        if (ItemVOPtr owned = items && items->GetParcelItemNumByID(itemId) > 0
                                  ? items->GetParcelItemVOByID(itemId)
                                  : nullptr)
            cell->UpdateItemCellView(owned);
        else
            cell->UpdateItemCellView(itemId);
    }
    // The counts may have changed, so the AddItem buttons of an open row have to be worked out
    // again.
    if (showFeed) FeedRowRule();
}

void TovanShowViewMediator::FeedRedPoints() {
    TovanShowView* view = panel();
    if (!view || !proxy) return;
    const bool red = proxy->GetTovanRedPoint();
    SetShown(view->FeedRed, red);
    SetShown(view->OneKeyFeedRed, red);
}

// Draws the number with one image per digit: 1250 uses four children with the sprites
// power_change_1, _2, _5 and _0. Children are reused and never removed, so they are all hidden
// first; otherwise going from 1250 to 980 would leave an old fourth digit visible.
void TovanShowViewMediator::DrawPower(std::int64_t power) {
    TovanShowView* view = panel();
    if (!view) return;
    host::GameObject& digits = *view->fight;
    for (std::size_t i = 0; i < digits.ChildCount(); ++i) digits.GetChild(i).SetActive(false);
    const std::string text = std::to_string(power);
    // Copies are added only up to the longest number drawn so far, and they stay hidden until they
    // have their sprite.
    while (digits.ChildCount() < text.size()) {
        host::GameObject& copy = host::GameObject::Instantiate(view->Num->GetGameObject(), &digits);
        copy.SetActive(false);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        host::GameObject& child = digits.GetChild(i);
        if (auto* image = child.GetComponent<host::Image>())
            image->sprite = screen_parts::Sprite("number", std::string("power_change_") + text[i]);
        child.SetActive(true);
    }
}

void TovanShowViewMediator::FeedOne(const std::shared_ptr<ItemVO>& item) {
    if (!item || !proxy || !proxy->curTovanVO) return;
    const SystemParamPo* row = Tables().GetStaticData<SystemParamPo>(kLeastLevels);
    // A missing row, an item outside the list or an unreadable piece sets the lowest level to 0,
    // so such an item is not held back by level.
    const std::int32_t least = row ? LeastLevelIn(row->param, item->itemId).value_or(0) : 0;
    if (proxy->curTovanVO->lv >= least) {
        proxy->RequestHeroUpLvUseItem(proxy->curTovanVO->id, item->itemId);
        return;
    }
    // The refusal names the level needed; no request is sent.
    PopTips::ShowPopTips(
        TovanProxy::Substitute(LocalizationText::GetText("Tovan_tovandjxyddj"), {std::to_string(least)}));
}

void TovanShowViewMediator::OneKeyFeed() {
    if (proxy && proxy->curTovanVO && proxy->checkNumAndLevel(*proxy->curTovanVO))
        proxy->RequestHeroUpLvHighest(proxy->curTovanVO->id);
    // Sent on every click, even when the check fails and nothing is requested.
    SendNotification(N::START_DO_NOVICE, kOneKeyGuide);
}
