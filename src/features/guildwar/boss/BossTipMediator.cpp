/*
 * Shows one boss of the ladder at a time and sends the request that makes it the guild's target. A
 * popup notification opens the screen; when the view has loaded, the buttons are bound and
 * InitView draws the boss. The arrows call InitView again with the neighbouring number, so CurPage
 * links paging and target setting. Boss ids double as page numbers, which needs them to run from 1
 * to the row count. Callbacks reach the mediator through self_, which the destructor empties.
 */
#include "features/guildwar/boss/BossTipMediator.h"

#include <algorithm>
#include <string>

#include "assets/ResourcesMgr.h"
#include "core/constants/NotificationConstant.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guild/model/GangProxy.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingZhuTime.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/press/UIScale.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;

const RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

// The kills of one boss, fastest first.
std::vector<Message::lingzhu::KillRecord> KillsOf(const std::vector<Message::lingzhu::KillRecord>& all,
                                                  std::int32_t bossId) {
    std::vector<Message::lingzhu::KillRecord> kills;
    for (const auto& kill : all)
        if (kill.guildBoossId == bossId) kills.push_back(kill);
    // Stable, so kills with equal times keep their order from the source list; the front is then
    // the record to show.
    std::stable_sort(kills.begin(), kills.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return kills;
}
}  // namespace

BossTipMediator::BossTipMediator() : TableMediator(NAME), self_(std::make_shared<BossTipMediator*>(this)) {
    UIViewLoader::RegisterView<BossTipsView>(BossTipsView::kAssetName, {BossTipsView::kAssetName});
}

// The shared box may outlive the mediator while a callback holds it locked; the null tells that
// callback the mediator is gone.
BossTipMediator::~BossTipMediator() { *self_ = nullptr; }

host::InterestTable<BossTipMediator> BossTipMediator::Interests() {
    return {{N::GANG_LINGZHU_BOSS_POPUP, &BossTipMediator::OnPopup}};
}

void BossTipMediator::OnPopup(std::int32_t bossId) {
    // The boss id is captured by value, because the view callback can run after this method has
    // returned.
    OpenScreenFor<BossTipsView>(
        self_, BossTipsView::kPath, {CanvasLayerOption::System, false, true, false},
        [bossId](BossTipMediator& m, BossTipsView& view) { m.OnViewLoaded(view, bossId); });
}

void BossTipMediator::OnViewLoaded(BossTipsView& view, std::int32_t bossId) {
    view_ = &view;
    // Must come before the bindings, since the widget pointers start null.
    view.DeclareWidgets();
    proxy = GangLingZhuProxy::Current();
    std::weak_ptr<BossTipMediator*> self = self_;
    BindClick(view.Btn_Close, self, [](BossTipMediator& m) { m.Close(); });
    // CurPage is read at the click, not at binding, so one binding serves every page: from boss 3
    // this draws boss 2.
    BindClick(view.btn_Left, self, [](BossTipMediator& m) { m.InitView(m.CurPage - 1); });
    BindClick(view.btn_Right, self, [](BossTipMediator& m) { m.InitView(m.CurPage + 1); });
    BindClick(view.Btn_Swmb, self, [](BossTipMediator& m) { m.setTarget(m.CurPage); });
    // Forgets the handles of an earlier opening without destroying anything; InitView then removes
    // only cells it made for this view.
    list.clear();
    InitView(bossId);
}

void BossTipMediator::InitView(std::int32_t bossId) {
    BossTipsView* view = myPanel();
    if (!view || !proxy) return;
    // The rows are filled on first use; the dereference below relies on AddData having set them.
    if (!proxy->bosspo) proxy->AddData();
    const std::vector<GuildBossPo>& rows = *proxy->bosspo;
    if (rows.empty()) return;
    CurPage = bossId;
    SetShown(view->btn_Left, CurPage != 1);
    // Hiding the arrows at both ends keeps paging within the ladder: with 5 rows, boss 1 has no
    // left arrow and boss 5 no right one.
    SetShown(view->btn_Right, CurPage != static_cast<std::int32_t>(rows.size()));
    const GuildBossPo* row = proxy->GetCurchallengePo(bossId);
    // An unknown id yields a blank record, so no text of the boss drawn before remains.
    po = row ? *row : GuildBossPo{};
    if (std::optional<host::Sprite> picture =
            ResourcesMgr::getInstance().loadSpriteSync("Assets/QOV/Sprite", po.bossPic + "_big"))
        view->Image_icon->sprite = *picture;
    view->mask->GetGameObject().SetActive(true);
    view->Img_bossnumber->sprite =
        host::Sprite{.atlas = "SpriteSheet/GangSuzerain", .name = std::to_string(bossId)};
    view->Text_name->text = po.name;
    view->Text_jieshao->text = po.des;
    // The price: currency and amount; a bad part counts as none.
    const std::int32_t currency = GuildTableText::IntAt(po.openCost, '|', 0, "openCost").value_or(0);
    const std::int32_t amount = GuildTableText::IntAt(po.openCost, '|', 1, "openCost").value_or(0);
    // The amount is shown in units of ten thousand, rounded down: 250000 reads 25万 and 12345 reads
    // 1万. Zero is written without the unit.
    view->Text_xhzj->text = amount == 0 ? std::string("0") : std::to_string(amount / 10000) + "万";
    view->image_PriceIcon->sprite =
        host::Sprite{.atlas = "SpriteSheet/icon", .name = std::to_string(currency)};
    // Cells of the previous page go first, or the rewards would pile up under the same parent. A
    // handle whose cell is already gone gives null and is passed over.
    for (host::Handle<ItemCellView>& cell : list)
        if (ItemCellView* held = cell.Get()) host::Engine::Destroy(held->GetGameObject());
    list.clear();
    for (const std::int32_t item : GuildTableText::Ints(po.rewardDes, '|', "rewardDes")) {
        ItemCellView* cell = ItemCellView::Create({}, &view->iconFather->GetGameObject());
        if (!cell) break;
        cell->UpdateItemCellView(item);
        // The cell is drawn smaller here; its press effect would put it back to its own scale.
        if (UIScale* press = cell->GetGameObject().GetComponent<UIScale>()) host::Engine::Destroy(*press);
        cell->GetGameObject().GetTransform().SetLocalScale({0.9F, 0.9F, 1});
        list.emplace_back(cell);
    }
    HistoryFastestOrOnWheelFastest(*view, bossId);
    if (proxy->IsUnlocked(bossId)) {
        SetShown(view->Btn_Swmb, true);
        view->Text_tzsc1->text = "挑战时长";
        // The guild's own best time wins. Without one, boss 1 stays blank while the preview list
        // is empty; otherwise the unlock time is shown in its place.
        if (proxy->HasBestTime(bossId))
            view->Text_tzsc->text = GangLingZhuTime::DetailDurationText(proxy->BestTime(bossId));
        else if (bossId == 1 && proxy->bossPreviewList.empty())
            view->Text_tzsc->text.clear();
        else
            view->Text_tzsc->text = GangLingZhuTime::DetailDurationText(po.unlockTime);
        return;
    }
    view->Text_tzsc1->text = "解锁条件";
    std::string before;
    // Starts at the second row, as the first has no predecessor. The name stays empty when the
    // boss is first or not in the table.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].id == bossId) before = rows[i - 1].name;
    // The unlock time is in seconds and the division drops the rest: 300 and 330 both read 5
    // minutes.
    view->Text_tzsc->text = std::to_string(po.unlockTime / 60) + "分钟内击败" + before;
    SetShown(view->Btn_Swmb, false);
}

// Fills the all-time and the recent record. Both halves of each pair are hidden first, because the
// helper below only ever shows one of them and paging reuses the same widgets.
void BossTipMediator::HistoryFastestOrOnWheelFastest(BossTipsView& view, std::int32_t bossId) {
    for (host::Component* part :
         {static_cast<host::Component*>(view.Text_sszk1), static_cast<host::Component*>(view.Text_sszk2),
          static_cast<host::Component*>(view.Text_slzk1), static_cast<host::Component*>(view.Text_slzk2)})
        SetShown(part, false);
    // Expects kills already sorted fastest first and reads just the front one; an empty list shows
    // the "none" text instead of the group.
    const auto show = [](const std::vector<Message::lingzhu::KillRecord>& kills, host::Text* none,
                         host::Image* group, host::Text* name, host::Text* time) {
        if (kills.empty()) {
            SetShown(none, true);
            return;
        }
        SetShown(group, true);
        name->text = kills.front().guildname;
        time->text = GangLingZhuTime::DetailDurationText(kills.front().second);
    };
    show(KillsOf(proxy->shortestList, bossId), view.Text_sszk1, view.Text_sszk2, view.Text_sszkname,
         view.Text_sszktime);
    show(KillsOf(proxy->recentlyList, bossId), view.Text_slzk1, view.Text_slzk2, view.Text_slzuname,
         view.Text_slzktime);
}

// The checks run in order and the first that fails picks the tip: activity open, rank too low,
// already the target, too little gold. Only then is the request sent.
void BossTipMediator::setTarget(std::int32_t bossId) {
    if (!proxy) return;
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (activities && activities->activityInOpenTime(GangLingZhuProxy::kActivity)) {
        PopTips::ShowPopTips("帮会领主开启时间无法设为目标");
        return;
    }
    const RoleBaseInfoVO* role = Role();
    if (!role || (role->position != kLeader && role->position != kViceLeader)) {
        PopTips::ShowPopTips("只有帮主和副帮主才能更改目标设置");
        return;
    }
    if (bossId == proxy->challengeGuildBossId) {
        PopTips::ShowPopTips("当前领主已是目标");
        return;
    }
    const GuildBossPo* row = proxy->GetCurchallengePo(bossId);
    // The price is the second part of the cost text, as in InitView. Gold equal to the price is
    // enough, since only a smaller amount is refused.
    const std::int32_t cost = row ? GuildTableText::IntAt(row->openCost, '|', 1, "openCost").value_or(0) : 0;
    const GangProxy* gang = GangProxy::Current();
    if (gang && gang->gangVO && gang->gangVO->gold < cost) {
        PopTips::ShowPopTips("资金不足");
        return;
    }
    proxy->SetTarget(bossId, role->guildId);
}

void BossTipMediator::Close() {
    // A second call finds no panel and does nothing. The handle is emptied before the screen is
    // hidden, so later callbacks see the window as closed.
    if (!myPanel()) return;
    view_.Reset();
    UIManager::HideUI(BossTipsView::kAssetName, true, true);
}
