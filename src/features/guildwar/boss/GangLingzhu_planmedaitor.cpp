/*
 * Runs the boss panel in two phases picked by one clock reading in SetUp: a positive number of
 * seconds starts the countdown, zero or less starts the fight. OnShow loads the view or reuses the
 * open one, and SetUp stops the old coroutines before it chooses. The countdown starts a new
 * one-second coroutine from each step, while the fight timer loops once a frame until timerRunning
 * is cleared. Rankings are drawn from the proxy's lists when a rank notification or a tab change
 * calls UpdateRank. Coroutines and click handlers hold weak copies of self_, so they may outlive
 * the mediator.
 */
#include "features/guildwar/boss/GangLingzhu_planmedaitor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/IdValueVO.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingZhuTime.h"
#include "features/guildwar/boss/GangLingzhuRankItem.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/tween/TweenUtil.h"

namespace {
using N = NotificationConstant;

constexpr const char* kTabAtlas = "SpriteSheet/GangSuzerain";
// The appearance is announced only to a panel opened within these seconds of it.
constexpr std::int64_t kAppearanceAnnounceSeconds = 5;

// The colour travels in the label's rich text: dark for the selected tab, pale for the other.
std::string Tab(const char* text, bool selected) {
    return std::string(selected ? "<color=#17334b>" : "<color=#c2d0db>") + text + "</color>";
}

// The height of a rectangle, to `to` in `seconds`; stops with its object.
std::shared_ptr<host::Tween> Height(host::RectTransform& rect, float to, float seconds) {
    // A handle and not the reference is captured, because the tween can outlive the rectangle; the
    // getter then gives 0 and the setter does nothing.
    host::Handle<host::RectTransform> owner{&rect};
    auto tween =
        std::make_shared<host::ValueTween<float>>([owner] { return owner ? owner->SizeDelta().y : 0.0f; },
                                                  [owner](const float& y) {
                                                      // The width is read anew at each step, so a width
                                                      // changed during the tween is kept.
                                                      if (owner)
                                                          owner->SetSizeDelta({owner->SizeDelta().x, y});
                                                  },
                                                  to, seconds);
    tween->SetLink([owner] { return static_cast<bool>(owner); });
    return tween;
}
}  // namespace

GangLingzhu_planmedaitor::GangLingzhu_planmedaitor()
    : TableMediator(NAME), self_(std::make_shared<GangLingzhu_planmedaitor*>(this)) {
    UIViewLoader::RegisterView<GangLingZhu_PlanView>(GangLingZhu_PlanView::kAssetName,
                                                     {GangLingZhu_PlanView::kAssetName});
    // Registered by type name in the constructor, ahead of any OnShow, so the component is known
    // before the panel is first requested.
    host::Template::RegisterComponent(
        GangLingzhuRankItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GangLingzhuRankItem>(); });
}

// Clears the shared cell and not just its owner: a coroutine or click that has already locked it
// then finds null.
GangLingzhu_planmedaitor::~GangLingzhu_planmedaitor() { *self_ = nullptr; }

host::InterestTable<GangLingzhu_planmedaitor> GangLingzhu_planmedaitor::Interests() {
    using M = GangLingzhu_planmedaitor;
    return {
        {N::GANG_CHALLENGEVIEW, &M::OnShow},
        {N::GANG_BOSS_RANK_UPDATE, &M::UpdateRank},
        {N::GANGLINGZHU_PLANVIEW_HIDE, &M::ClosePanel},
    };
}

// Takes the proxies afresh at each showing. An open panel is set up again, a load in progress is
// left to finish, and otherwise a load starts.
void GangLingzhu_planmedaitor::OnShow() {
    proxy = GangLingZhuProxy::Current();
    roleinfoproxy = RoleInfoProxy::Current();
    // A new opening of the open panel sets it up afresh from the clock.
    if (GangLingZhu_PlanView* open = mypanel()) {
        SetUp(*open);
        return;
    }
    // A second notification during the load must not request the screen twice; OnViewLoaded clears
    // the flag.
    if (loading_) return;
    loading_ = true;
    OpenScreenFor<GangLingZhu_PlanView>(self_, GangLingZhu_PlanView::kPath,
                                        {CanvasLayerOption::Game, false, false, false},
                                        &GangLingzhu_planmedaitor::OnViewLoaded);
}

// BindParts comes first, since the click bindings and SetUp use the widgets it fills.
void GangLingzhu_planmedaitor::OnViewLoaded(GangLingZhu_PlanView& view) {
    loading_ = false;
    view_ = &view;
    view.BindParts();
    std::weak_ptr<GangLingzhu_planmedaitor*> self = self_;
    BindClick(view.Btn_bhjd, self, [](GangLingzhu_planmedaitor& m) { m.SelectButton(1); });
    BindClick(view.Btn_shpm, self, [](GangLingzhu_planmedaitor& m) { m.SelectButton(2); });
    BindClick(view.Btn_Arrow, self, &GangLingzhu_planmedaitor::ToggleList);
    // The boss id is read at the click, so the inspire window gets the current target and not the
    // one at load time.
    BindClick(view.btn_Imspire, self, [](GangLingzhu_planmedaitor& m) {
        if (m.proxy) NotifyFacade(N::GANGLINGZHU_INSPIREVIEWSHOW, m.proxy->challengeGuildBossId);
    });
    SetUp(view);
}

void GangLingzhu_planmedaitor::SetUp(GangLingZhu_PlanView& view) {
    // On a reopened panel the earlier countdown or fight timer may still be running; without this
    // stop two of them would drive the same texts.
    view.StopAllCoroutines();
    timerRunning = false;
    viewportBGMinHeight = view.ViewBg->SizeDelta().y;
    IsdExpanded = false;
    // The row is copied into po, so later steps do not depend on the proxy's table; with no proxy
    // or no row, po falls back to a default record.
    const GuildBossPo* row = proxy ? proxy->GetCurchallengePo(proxy->challengeGuildBossId) : nullptr;
    po = row ? *row : GuildBossPo{};
    view.ListRendererHarm->InitRendererList({}, {});
    const std::int64_t toAppearance = GangLingZhuTime::SecondsToAppearance();
    if (toAppearance > 0) {
        isStart = false;
        curChallengeTime = toAppearance;
        view.Gam_lzxs->SetActive(false);
        view.Gam_lzwxs->SetActive(false);
        view.Text_jd->GetGameObject().SetActive(true);
        view.Gam_xinxi->SetActive(true);
        host::UserLines::Say("on screen: the guild boss fight panel, the boss shows up in " +
                             GangLingZhuTime::ClockText(curChallengeTime));
        CountDownStep();
        return;
    }
    // The sign is turned round: a reading of -3 gives 3 seconds of fight and is still announced,
    // while -40 gives 40 and goes straight to the fight.
    const std::int64_t elapsed = -toAppearance;
    if (elapsed <= kAppearanceAnnounceSeconds) {
        Announce("领主已出现，在" + std::to_string(po.failTime / 60) + "分钟内击杀可获得击杀奖励，在" +
                     std::to_string(po.unlockTime / 60) + "分钟内击杀可解锁下一阶领主",
                 true);
        NotifyFacade(N::OPEN_BOSS_COMING);
    }
    isStart = true;
    if (proxy) proxy->isBeginChallenge = true;
    BeginFight(elapsed);
}

// Keeps the text in str and always sends it to the horn display; the chat gets it only with
// toChat.
void GangLingzhu_planmedaitor::Announce(const std::string& text, bool toChat) {
    str = text;
    if (toChat) GangLingZhuProxy::SendMessage(str);
    NotifyFacade(N::HORN_UI_SHOW, IdValueVO<std::string, std::string, bool>{"帮会领主", str, true});
}

// Each step draws the clock, ends or announces, then starts one CountDown that calls back here, so
// a single chain runs at a time.
void GangLingzhu_planmedaitor::CountDownStep() {
    GangLingZhu_PlanView* view = mypanel();
    if (!view) return;
    view->Text_wxstime->text = GangLingZhuTime::ClockText(std::max<std::int64_t>(curChallengeTime, 0));
    if (curChallengeTime < 1) {
        // The boss is out: the fight state comes with the panel's next opening.
        isStart = true;
        return;
    }
    // Zero has already returned above, so the lowest minute announced is 1; at 180 the text says 3
    // minutes.
    if (curChallengeTime % 60 == 0) {
        Announce("距离帮会领主开始还有" + std::to_string(curChallengeTime / 60) +
                     "分钟，帮会成员速速归来一同抵御领主来袭！",
                 true);
        host::UserLines::Say("guild boss: " + std::to_string(curChallengeTime / 60) +
                             " minutes announced on the fight panel");
    }
    // Reading the clock again keeps late wake-ups from adding up. The coroutine then takes off the
    // second it waited: a reading of 119 is shown as 118 one second later.
    curChallengeTime = GangLingZhuTime::SecondsToAppearance();
    view->StartCoroutine(CountDown(self_));
}

host::Task GangLingzhu_planmedaitor::CountDown(std::weak_ptr<GangLingzhu_planmedaitor*> self) {
    co_await host::WaitForSeconds{1.0};
    // The mediator may have been destroyed during the wait, so both the cell and the pointer in it
    // are checked before use.
    const auto alive = self.lock();
    if (!alive || !*alive) co_return;
    GangLingzhu_planmedaitor& panel = **alive;
    panel.curChallengeTime -= 1;
    panel.CountDownStep();
}

// Switches the panel to its fight parts, draws the progress ranking and starts the fight clock.
// The elapsed seconds let a panel opened late join the fight at the right time.
void GangLingzhu_planmedaitor::BeginFight(std::int64_t elapsed) {
    GangLingZhu_PlanView* view = mypanel();
    if (!view) return;
    NotifyFacade(N::GANG_VIEWREFRESH);
    view->Gam_xinxi->SetActive(false);
    view->Gam_lzwxs->SetActive(true);
    view->Gam_lzxs->SetActive(true);
    // This also fills the list, as SelectButton ends in UpdateRank.
    SelectButton(1);
    host::UserLines::Say("on screen: the guild boss fight panel, the fight at " +
                         KitLite::GetTimeFormatFS(static_cast<std::int32_t>(elapsed)));
    // A boss with unlockTime 0 gets no record and no timer, so the panel shows no running fight
    // time and does not close itself at a limit.
    if (po.unlockTime == 0) return;
    // With failTime 600 and 20 seconds elapsed the record runs for 580, and the first frame shows
    // 600 - 580 = 20.
    record.emplace(static_cast<float>(po.failTime - elapsed));
    timerRunning = true;
    FightFrame();
    // FightFrame closes the panel when the limit has already passed, so the view is checked again
    // before a coroutine is started on it.
    if (mypanel()) view->StartCoroutine(FightTimer(self_));
}

void GangLingzhu_planmedaitor::FightFrame() {
    GangLingZhu_PlanView* view = mypanel();
    if (!view || !timerRunning || !record) return;
    if (record->IsOutdated()) {
        // Cleared before the close, which also ends the FightTimer loop at its next check.
        timerRunning = false;
        ClosePanel();
        return;
    }
    // The remaining time's whole seconds, counted up, so that the fight time starts at the elapsed
    // seconds and not one past them.
    const auto remaining = static_cast<std::int32_t>(std::ceil(record->GetRemainSec()));
    view->Text_xstime->text = KitLite::GetTimeFormatFS(po.failTime - remaining);
}

host::Task GangLingzhu_planmedaitor::FightTimer(std::weak_ptr<GangLingzhu_planmedaitor*> self) {
    while (true) {
        // Waits first, because BeginFight has already drawn the current frame.
        co_await host::NextFrame{};
        const auto alive = self.lock();
        if (!alive || !*alive || !(*alive)->timerRunning) co_return;
        (*alive)->FightFrame();
    }
}

// Fills the list and the player's own row from the selected ranking: the own guild's entry for
// progress, the own role's entry for damage. Without role data the list is still filled.
void GangLingzhu_planmedaitor::UpdateRank() {
    GangLingZhu_PlanView* view = mypanel();
    if (!view || !view->ListRendererHarm || !proxy) return;
    const RoleBaseInfoVO* role = roleinfoproxy ? &roleinfoproxy->roleBaseInfo() : nullptr;
    auto rows = std::make_shared<ListRecords>();
    if (CurSelectButtonId == 1) {
        for (const GangLingZhuProxy::GangPlanRank& row : proxy->PlanrankList) {
            if (role && row.guildid == role->guildId) {
                view->Text_ranking->text = std::to_string(row.rank);
                view->Text_name->text = row.guildname;
                view->Text_jd->text = GangLingzhuRankItem::LeftText(row.progress);
                // Progress counts hundredths of a percent: 2500 is 25 percent done and leaves 75
                // as the boss's blood.
                proxy->curBossBlood = 100 - static_cast<float>(row.progress) / 100;
            }
            // Only the first five entries are shown, but the loop goes on, since the player's own
            // entry may stand lower. The list gets copies, independent of the proxy's entries.
            if (rows->size() < 5) rows->emplace_back(std::make_shared<GangLingZhuProxy::GangPlanRank>(row));
        }
    } else {
        for (const GangLingZhuProxy::GangHarmRank& row : proxy->HarmrankList) {
            if (role && row.roleId == role->roleid) {
                view->Text_ranking->text = std::to_string(row.rank);
                view->Text_name->text = role->name();
                view->Text_jd->text = GangLingzhuRankItem::DamageText(row.damage);
            }
            if (rows->size() < 5) rows->emplace_back(std::make_shared<GangLingZhuProxy::GangHarmRank>(row));
        }
    }
    view->ListRendererHarm->SetDataProvider(rows);
    view->ListRendererHarm->RefreshDataProvider();
    // A folded list is held at height 0 and given the background's width.
    if (!IsdExpanded) view->listLength->SetSizeDelta({view->ViewBg->SizeDelta().x, 0});
}

void GangLingzhu_planmedaitor::SelectButton(std::int32_t type) {
    GangLingZhu_PlanView* view = mypanel();
    if (!view || !proxy) return;
    // Set before UpdateRank and ExpandedHeight, which both read it to choose the ranking.
    CurSelectButtonId = type;
    const bool first = type == 1;
    view->Image_bhjd->sprite = host::Sprite{.atlas = kTabAtlas, .name = first ? "jdk2" : "jdk1"};
    view->Image_shpm->sprite = host::Sprite{.atlas = kTabAtlas, .name = first ? "jdk1" : "jdk2"};
    view->Text_bhjd->text = Tab("帮会进度", first);
    view->Text_shpm->text = Tab("伤害排名", !first);
    UpdateRank();
    if (!IsdExpanded) return;
    // The two rankings can differ in length, so an unfolded list is resized for the new one.
    expandValue.y = ExpandedHeight();
    TweenHeights(expandValue.y, viewportBGMinHeight + expandValue.y);
}

float GangLingzhu_planmedaitor::ExpandedHeight() const {
    const std::size_t rows = !proxy                   ? 0
                             : CurSelectButtonId == 1 ? proxy->PlanrankList.size()
                                                      : proxy->HarmrankList.size();
    // The cap equals five rows of 30, the most UpdateRank passes to the list; three rows give 90.
    return rows > 4 ? kMaxListHeight : kRowHeight * static_cast<float>(rows);
}

void GangLingzhu_planmedaitor::ToggleList() {
    GangLingZhu_PlanView* view = mypanel();
    if (!view) return;
    IsdExpanded = !IsdExpanded;
    expandValue.y = IsdExpanded ? ExpandedHeight() : 0;
    TweenUtil::rotateTo(view->Btn_Arrow->GetGameObject().GetTransform(), {0, 0, IsdExpanded ? 180.0f : 0.0f},
                        kFoldSeconds, {});
    // The background grows by the list's height: from a base of 80, three rows take the list to 90
    // and the background to 170.
    TweenHeights(expandValue.y, viewportBGMinHeight + expandValue.y);
}

void GangLingzhu_planmedaitor::TweenHeights(float list, float background) {
    GangLingZhu_PlanView* view = mypanel();
    if (!view) return;
    host::TweenManager::Instance().Start(Height(*view->listLength, list, kFoldSeconds));
    host::TweenManager::Instance().Start(Height(*view->ViewBg, background, kFoldSeconds));
}

void GangLingzhu_planmedaitor::ClosePanel() {
    GangLingZhu_PlanView* view = mypanel();
    if (!view) return;
    // Closed before the fight began, the panel announces this so that listeners can react; after
    // the start it closes without that notification.
    if (!isStart) NotifyFacade(N::GANGLINGZHU_OPEN);
    timerRunning = false;
    view->StopAllCoroutines();
    // Dropped before HideUI, so mypanel() is null from here on and a repeated close returns at
    // once.
    view_.Reset();
    UIManager::HideUI(GangLingZhu_PlanView::kAssetName, true, false);
}
