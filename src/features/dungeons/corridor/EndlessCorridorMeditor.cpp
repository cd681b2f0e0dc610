/*
 * Runs the endless corridor screen: a stage page and a speed page, with the daily reward, award
 * preview and ranking reward windows. A notification opens the screen; OnViewReady then keeps the
 * view, reads the speed threshold, binds the buttons and draws the levels. The windows are built
 * on first use and kept, so later calls show them again. Levels, points, offers and the chosen
 * reward live in the proxy's record, which FillDetail and the toggles also write. Callbacks reach
 * the mediator through a weak cell, or a view through a handle, since either may be gone when they
 * fire.
 */
#include "features/dungeons/corridor/EndlessCorridorMeditor.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/corridor/DailyRewardDetailView.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/corridor/EndlessCorridorView.h"
#include "features/dungeons/corridor/EnsureEnterView.h"
#include "features/dungeons/corridor/LimitlessTowerAwardPo.h"
#include "features/dungeons/panels/ArrangeRewardItemView.h"
#include "features/dungeons/panels/ArrangeRewardView.h"
#include "features/dungeons/panels/PreviewRewardItemView.h"
#include "features/dungeons/panels/PreviewRewardView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/effects/UnderLineText.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Each preview row is this tall, and the list starts this far up.
constexpr float kPreviewRowHeight = 100;
constexpr float kPreviewTop = 177;
constexpr float kLinkHeight = -0.2f;

// A missing row gives the same empty text as an empty parameter, so callers need a single check.
std::string Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

const NewItemPo* ItemRow(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
}

void ShowItemTip(std::int32_t itemId) { DungeonSeams::Instance().showItemTip(itemId); }

// A row from its template under the parent, or a bare object of the row's name without one.
host::GameObject& MakeRow(const char* path, const char* name, host::GameObject& parent) {
    if (std::shared_ptr<const host::Template> row = UIViewLoader::FindTemplate(path))
        return row->Instantiate(&parent);
    return host::GameObject::Create(name, &parent);
}

// Unlike the BindClick calls, this passes no handle or mediator along, so the action must not
// depend on either; the actions here capture nothing or a plain id.
void OnTap(const host::Handle<host::Button>& button, std::function<void()> action) {
    PointerClickListener::Bind(button, nullptr, std::move(action));
}

// The offer's item id, 0 when the entry is not "id|count".
std::int32_t OfferId(const std::vector<std::string>& offers, std::size_t index) {
    if (index >= offers.size()) return 0;
    const std::vector<std::string> parts = StringUtil::Split(offers[index], '|');
    // The count is only required to be there: "3001|2" gives 3001, while a bare "3001" gives 0.
    if (parts.size() < 2) return 0;
    return StringUtil::TryParseInt(parts[0]).value_or(0);
}

}  // namespace

EndlessCorridorMeditor::EndlessCorridorMeditor()
    : TableMediator(NAME),
      proxy_(EndlessCorridorProxy::Current()),
      self_(std::make_shared<EndlessCorridorMeditor*>(this)) {
    UIViewLoader::RegisterView<EndlessCorridorView>(EndlessCorridorView::kType,
                                                    {EndlessCorridorView::kAssetName});
}

// Clears the shared cell, which callbacks test after locking it, so a late click finds no
// mediator.
EndlessCorridorMeditor::~EndlessCorridorMeditor() { *self_ = nullptr; }

host::InterestTable<EndlessCorridorMeditor> EndlessCorridorMeditor::Interests() {
    using M = EndlessCorridorMeditor;
    return {
        {N::UI_ENDLESS_CORRIDOR_OPEN, &M::OnOpen},
        {N::UI_ENDLESS_CORRIDOR_CLOSE, &M::OnClose},
        {N::UI_DAILY_REWARD_OPEN, &M::OnDailyRewardOpen},
        {N::UI_DAILY_REWARD_UPDATE, &M::OnDailyRewardUpdate},
        {N::UI_ENDLESS_CORRIDOR_DAILY_REWARD_CLOSE, &M::OnDailyRewardClose},
    };
}

void EndlessCorridorMeditor::OnOpen() {
    OpenScreenFor<EndlessCorridorView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                       &EndlessCorridorMeditor::OnViewReady);
}

void EndlessCorridorMeditor::OnViewReady(EndlessCorridorView& view) {
    view.DeclareWidgets();
    view_ = &view;
    // The constructor may have run before there was a proxy, so it is looked for again here.
    if (!proxy_) proxy_ = EndlessCorridorProxy::Current();
    // A missing or unreadable threshold leaves jingSuNeedNum as it was.
    const std::string threshold = Param(kSpeedThresholdParam);
    if (!threshold.empty())
        if (const std::optional<std::int32_t> need = StringUtil::TryParseInt(threshold))
            jingSuNeedNum = *need;
    Bind(view);
    const EndlessRorridorVO* vo = proxy_ ? &proxy_->m_endlessRorridorVo : nullptr;
    view.m_chuangGuanLevel->text = std::to_string(vo ? vo->m_chuangGuanNum : 0);
    view.m_jingSuLevel->text = std::to_string(vo ? vo->m_jingSuNum : 0);
    host::UserLines::Say("on screen: endless corridor | stage level " + view.m_chuangGuanLevel->text +
                         " | speed level " + view.m_jingSuLevel->text + " | points " +
                         std::to_string(vo ? vo->m_jiFen : 0));
}

void EndlessCorridorMeditor::Bind(EndlessCorridorView& view) {
    // Holding the cell weakly keeps the view's callbacks from prolonging its life.
    std::weak_ptr<EndlessCorridorMeditor*> weak = self_;
    BindClick(view.m_closeBtn, weak, &EndlessCorridorMeditor::OnClose);
    BindClick(view.m_chuangGuanGo, weak, &EndlessCorridorMeditor::StageGo);
    BindClick(view.m_chuangGuanBox, weak, &EndlessCorridorMeditor::StageBox);
    BindClick(view.m_jingSuGo, weak, &EndlessCorridorMeditor::SpeedGo);
    BindClick(view.m_jingSuBox, weak, &EndlessCorridorMeditor::ShowArrange);
    OnTap(host::Handle<host::Button>(view.m_jingSuRange), [] {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
        // The clan is sent counted from 0, so clan 3 goes out as 2.
        NotifyFacade(N::OPEN_RANKBYID_TITLE, std::vector<std::int32_t>{kRankList, clan - 1});
    });
    view.m_chuangGuanDesc->GetGameObject().GetOrAddComponent<UnderLineText>().CreateLink(
        [weak] {
            // Two tests are needed: the cell may be gone, or still there with its pointer cleared
            // by the destructor.
            if (const auto self = weak.lock(); self && *self) (*self)->ShowPreview();
        },
        kLinkHeight);
    host::Handle<EndlessCorridorView> held(&view);
    // Each toggle sets both pages, and the two agree: the stage toggle going on and the speed
    // toggle going off both show the stage page, so the order of the two events does not matter.
    view.m_chuangGuanToggle->onValueChanged.AddListener([held](bool on) {
        if (EndlessCorridorView* shown = held.Get()) {
            shown->m_chuangGuanTran->GetGameObject().SetActive(on);
            shown->m_jingSuTran->GetGameObject().SetActive(!on);
        }
    });
    view.m_jingSuToggle->onValueChanged.AddListener([held](bool on) {
        if (EndlessCorridorView* shown = held.Get()) {
            shown->m_jingSuTran->GetGameObject().SetActive(on);
            shown->m_chuangGuanTran->GetGameObject().SetActive(!on);
        }
    });
}

void EndlessCorridorMeditor::StageGo() {
    SendNotification(N::UI_SELECT_BLESSING_OPEN);
    // The next entry is a stage run, mode 1; SpeedGo stores 2.
    if (proxy_) proxy_->m_endlessRorridorVo.m_type = 1;
}

void EndlessCorridorMeditor::StageBox() {
    // Level 1 counts as nothing passed yet, so the tip replaces the request; from level 2 on the
    // request goes out. Without a proxy it goes out too, as the request is static and needs no
    // object.
    if (proxy_ && proxy_->m_endlessRorridorVo.m_chuangGuanNum == 1) {
        PopTips::ShowPopTips("还未通关过一次");
        return;
    }
    EndlessCorridorProxy::RequestOpenDailyReward();
}

void EndlessCorridorMeditor::SpeedGo() {
    const std::int32_t record = proxy_ ? proxy_->m_endlessRorridorVo.m_MaxBraveCount : 0;
    // The record must reach the threshold: with 30 needed, 30 opens the blessing choice and 29
    // gives the tip. Without a proxy the record counts as 0.
    if (record >= jingSuNeedNum) {
        SendNotification(N::UI_SELECT_BLESSING_OPEN);
        if (proxy_) proxy_->m_endlessRorridorVo.m_type = 2;
        return;
    }
    PopTips::ShowPopTips(TextFormat::FormatPositional(LocalizationText::GetText("Parkour_xycgdcckyjxjsms"),
                                                      {std::to_string(jingSuNeedNum)}));
}

void EndlessCorridorMeditor::OnClose() {
    EndlessCorridorView* view = View();
    if (!view) return;
    // Cleared before hiding, so a close coming in meanwhile returns at the check above; the local
    // pointer still serves for the asset name.
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, true);
}

void EndlessCorridorMeditor::OnDailyRewardOpen() {
    EndlessCorridorView* view = View();
    if (!view) return;
    // The window is built and bound only when no detail exists; otherwise it is just shown and
    // refilled.
    if (!Detail()) {
        host::GameObject& window = view->Window("DailyRewardDetail");
        window.SetActive(true);
        DailyRewardDetailView& detail = DailyRewardDetailView::On(window);
        detail_ = &detail;
        BindDetail(detail);
        FillDetail(detail);
        // For "10|50" the texts become 10 and 50; a missing part leaves its text empty.
        const std::vector<std::string> costs = StringUtil::Split(Param(kCostsParam), '|');
        detail.m_cost1Text->text = costs.size() > 0 ? costs[0] : std::string();
        detail.m_cost2Text->text = costs.size() > 1 ? costs[1] : std::string();
        // FillDetail above has set m_reward1 from the offers, so the first offer can be the
        // default. The fill below then replaces it if the second toggle is on.
        if (proxy_) proxy_->m_endlessRorridorVo.m_currentRewardId = proxy_->m_endlessRorridorVo.m_reward1;
    }
    // Detail cannot be null here: either it was found, or detail_ was just set.
    DailyRewardDetailView& detail = *Detail();
    detail.GetGameObject().SetActive(true);
    FillDetail(detail);
}

// A refill after the screen closed finds no detail and does nothing.
void EndlessCorridorMeditor::OnDailyRewardUpdate() {
    if (DailyRewardDetailView* detail = Detail()) FillDetail(*detail);
}

void EndlessCorridorMeditor::OnDailyRewardClose() {
    if (DailyRewardDetailView* detail = Detail()) {
        // Only hidden, so the next open finds it with its listeners in place.
        detail->GetGameObject().SetActive(false);
        host::UserLines::Say("corridor: the daily reward detail closes");
    }
}

// Must run once per built detail, since AddListener adds a listener at each call. The close and
// tip buttons need only the view and hold its handle; whatever reads the offers goes through the
// mediator's weak cell.
void EndlessCorridorMeditor::BindDetail(DailyRewardDetailView& detail) {
    std::weak_ptr<EndlessCorridorMeditor*> weak = self_;
    host::Handle<DailyRewardDetailView> held(&detail);
    BindClick(detail.m_closeBtn, held,
              [](DailyRewardDetailView& shown) { shown.GetGameObject().SetActive(false); });
    detail.m_check1Toggle->onValueChanged.AddListener([weak](bool on) {
        const auto self = weak.lock();
        // Only the toggle going on chooses, so the other one going off cannot undo it. The id is
        // read from the record at that moment, which keeps it right after the offers have changed.
        if (on && self && *self && (*self)->proxy_)
            (*self)->proxy_->m_endlessRorridorVo.m_currentRewardId =
                (*self)->proxy_->m_endlessRorridorVo.m_reward1;
    });
    detail.m_check2Toggle->onValueChanged.AddListener([weak](bool on) {
        const auto self = weak.lock();
        if (on && self && *self && (*self)->proxy_)
            (*self)->proxy_->m_endlessRorridorVo.m_currentRewardId =
                (*self)->proxy_->m_endlessRorridorVo.m_reward2;
    });
    OnTap(detail.m_changeBtn, [] { EndlessCorridorProxy::RequestChangeReward(); });
    BindClick(detail.m_getRewardBtn, weak, [](EndlessCorridorMeditor& m) {
        if (m.proxy_) m.proxy_->RequestGetDailyReward();
    });
    BindClick(detail.m_jiFenTipBtn, held,
              [](DailyRewardDetailView& shown) { shown.m_JiFenTipObj->SetActive(true); });
    BindClick(detail.m_closeJiFenTipBtn, held,
              [](DailyRewardDetailView& shown) { shown.m_JiFenTipObj->SetActive(false); });
    BindClick(detail.m_previewBtn, weak, &EndlessCorridorMeditor::ShowPreview);
    // The id is read at the tap, so the tip follows the offer now shown.
    BindClick(detail.m_reward1Btn, weak, [](EndlessCorridorMeditor& m) {
        if (m.proxy_) ShowItemTip(m.proxy_->m_endlessRorridorVo.m_reward1);
    });
    BindClick(detail.m_reward2Btn, weak, [](EndlessCorridorMeditor& m) {
        if (m.proxy_) ShowItemTip(m.proxy_->m_endlessRorridorVo.m_reward2);
    });
}

// An offers text short of two "id|count" entries leaves the missing offer empty (item 0).
void EndlessCorridorMeditor::FillDetail(DailyRewardDetailView& detail) {
    if (!proxy_) return;
    EndlessRorridorVO& vo = proxy_->m_endlessRorridorVo;
    detail.m_jiFenText->text = std::to_string(vo.m_jiFen);
    detail.m_expText->text = std::to_string(vo.m_exp);
    // Offers such as "3001|2,3002|1" give m_reward1 3001 and m_reward2 3002. They are stored in
    // the record because the toggles and item taps read them there.
    const std::vector<std::string> offers = StringUtil::Split(vo.m_randomReward, ',');
    vo.m_reward1 = OfferId(offers, 0);
    vo.m_reward2 = OfferId(offers, 1);
    const auto draw = [](std::int32_t id, host::Image& frame, host::Image& item, host::Text& name) {
        const NewItemPo* row = ItemRow(id);
        if (!row) {
            name.text.clear();
            return;
        }
        if (const auto quality = row->GetQualityIconSprite()) frame.sprite = *quality;
        if (const auto icon = row->GetItemIcon()) item.sprite = *icon;
        name.text = KitLite::GetItemName(row, nullptr);
    };
    draw(vo.m_reward1, *detail.m_reward1FrameImg, *detail.m_reward1ItemImg, *detail.m_reward1Name);
    draw(vo.m_reward2, *detail.m_reward2FrameImg, *detail.m_reward2ItemImg, *detail.m_reward2Name);
    // New offers do not fire the toggles, so the chosen id is taken again from the offer that is
    // ticked. The second is checked last and wins if both are on.
    if (detail.m_check1Toggle->IsOn()) vo.m_currentRewardId = vo.m_reward1;
    if (detail.m_check2Toggle->IsOn()) vo.m_currentRewardId = vo.m_reward2;
    host::UserLines::Say("on screen: corridor daily reward | points " + detail.m_jiFenText->text +
                         " | experience " + detail.m_expText->text + " | offers " +
                         std::to_string(vo.m_reward1) + " " + detail.m_reward1Name->text + ", " +
                         std::to_string(vo.m_reward2) + " " + detail.m_reward2Name->text);
}

void EndlessCorridorMeditor::ShowPreview() {
    EndlessCorridorView* view = View();
    if (!view) return;
    // Shared by the description link and the detail's preview button; the list is filled on the
    // first call and afterwards only shown.
    if (PreviewRewardView* shown = Preview()) {
        shown->GetGameObject().SetActive(true);
        return;
    }
    host::GameObject& window = view->Window("PreviewReward");
    window.SetActive(true);
    PreviewRewardView& preview = PreviewRewardView::On(window);
    preview_ = &preview;
    host::GameObject& content = *preview.m_contentTran;
    int rows = 0;
    for (const LimitlessTowerAwardPo& stage :
         StaticDataManager::Instance().GetStaticData<LimitlessTowerAwardPo>()) {
        // Stages without an extra award get no row and do not count towards the content height.
        if (stage.addAward.empty()) continue;
        ++rows;
        PreviewRewardItemView& item =
            PreviewRewardItemView::On(MakeRow(PreviewRewardItemView::kPath, "RewardItem", content));
        int k = 0;
        for (const std::string& piece : StringUtil::Split(stage.addAward, '|')) {
            // The row's slots count from 1, so k is raised before use: "101|102" fills slots 1 and
            // 2. A part with no button for its slot is skipped.
            ++k;
            const std::int32_t id = StringUtil::TryParseInt(piece).value_or(0);
            host::Button* button = item.GetRewardItemBtn(k);
            if (!button) continue;
            if (const NewItemPo* row = ItemRow(id)) {
                if (host::Image* quality = item.GetRewardQualityImage(k))
                    if (const auto sprite = row->GetQualityIconSprite()) quality->sprite = *sprite;
                if (host::Image* icon = item.GetRewardItemImage(k))
                    if (const auto sprite = row->GetItemIcon()) icon->sprite = *sprite;
            }
            // The id is captured by value, since each button must keep its own item after the
            // loop.
            OnTap(host::Handle<host::Button>(button), [id] { ShowItemTip(id); });
            button->GetGameObject().SetActive(true);
        }
        item.m_layerText->text = "通关第" + std::to_string(stage.id) + "关后可获得";
        host::UserLines::Say("on screen: corridor reward preview: " + item.m_layerText->text + " " +
                             stage.addAward);
    }
    host::RectTransform& rect = content.GetOrAddComponent<host::RectTransform>();
    // The width stays and the height follows the rows: 3 rows give 300.
    rect.SetSizeDelta({rect.SizeDelta().x, static_cast<float>(rows) * kPreviewRowHeight});
    content.GetTransform().SetLocalPosition({0, kPreviewTop, 0});
    host::Handle<PreviewRewardView> held(&preview);
    BindClick(preview.m_closeBtn, held,
              [](PreviewRewardView& shown) { shown.GetGameObject().SetActive(false); });
}

// Follows the same pattern as ShowPreview: the rows are made once from the parameter, and a later
// call shows the kept window. Closing only hides it.
void EndlessCorridorMeditor::ShowArrange() {
    EndlessCorridorView* view = View();
    if (!view) return;
    if (ArrangeRewardView* shown = Arrange()) {
        shown->GetGameObject().SetActive(true);
        return;
    }
    host::GameObject& window = view->Window("ArrangeReward");
    window.SetActive(true);
    ArrangeRewardView& arrange = ArrangeRewardView::On(window);
    arrange_ = &arrange;
    const std::string bands = Param(kRankRewardsParam);
    for (const std::string& entry :
         bands.empty() ? std::vector<std::string>() : StringUtil::Split(bands, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        // An entry needs three parts: "1|10|500" shows level 1-10 with reward 500, and a shorter
        // one gets no row. Further parts are ignored.
        if (parts.size() < 3) continue;
        ArrangeRewardItemView& item = ArrangeRewardItemView::On(
            MakeRow(ArrangeRewardItemView::kPath, "ArrangeItem", *arrange.m_content));
        item.m_level->text = parts[0] + "-" + parts[1];
        item.m_reward->text = parts[2];
        host::UserLines::Say("on screen: corridor ranking rewards: " + item.m_level->text + " " +
                             item.m_reward->text);
    }
    host::Handle<ArrangeRewardView> held(&arrange);
    BindClick(arrange.m_closeBtn, held,
              [](ArrangeRewardView& shown) { shown.GetGameObject().SetActive(false); });
}
