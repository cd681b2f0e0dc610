/*
 * Turns kill notifications into a short banner and a streak panel, whose screens may finish
 * loading after they are asked for. Camp results wait in m_QueueResult while a banner is open or
 * loading; guild-war kills wait in gangWarsList while isPlayGangWarsInfo is set. Both sources
 * share one banner handle and BannerTimer, which closes the banner and then starts what is next,
 * guild-war kills ahead of camp results. Timers and load callbacks reach the mediator through the
 * shared cell self_, which the destructor nulls.
 */
#include "features/battle/camp/result/MainCampFightResultMediator.h"

#include <algorithm>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/anim/Animator.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "hud/activity/PanelSeams.h"
#include "role/RoleInfoProxy.h"
#include "ui/effects/NumberAtlasUtility.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/ObjectPath.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// An absent sprite is written as a default one, so a picture set earlier does not stay on the
// widget.
void SetSprite(host::Image* image, const std::optional<host::Sprite>& sprite) {
    if (image) image->sprite = sprite.value_or(host::Sprite{});
}

const GuildBattleModel* GuildWar() { return PanelSeams::Instance().GuildBattle(); }

}  // namespace

void MainCampkillcountPanel::BindParts() {
    DeclareWidgets();
    // m_GoNumRoot doubles as the mark that the parts are bound, so the repeat call from DrawStreak
    // stops here.
    if (m_GoNumRoot) return;
    host::GameObject& root = GetGameObject();
    const auto keep = [](host::GameObject&, host::GameObject&) {};
    m_GoNumRoot = &ObjectAtPath(root, "Container/NumRoot", keep);
    host::GameObject& container = ObjectAtPath(root, "Container", keep);
    m_AniContainer = container.GetComponent<host::Animator>();
    // DrawStreak fires a trigger on m_AniContainer without a null check, so a container that has
    // no animator is given one.
    if (!m_AniContainer) m_AniContainer = &container.AddComponent<host::Animator>();
}

MainCampFightResultMediator::MainCampFightResultMediator()
    : TableMediator(NAME), self_(std::make_shared<MainCampFightResultMediator*>(this)) {
    // Without a facade both proxies stay null; OnResult and ShowGangWarsBattleKillInfo look the
    // role proxy up again when they need it.
    if (host::Facade* facade = host::Facade::Current()) {
        guildBattlePreProxy = facade->RetrieveProxy("GangProxyGuildBattlePreProxy");
        rProxy = dynamic_cast<RoleInfoProxy*>(facade->RetrieveProxy(RoleInfoProxy::NAME));
    }
    UIViewLoader::RegisterView<MainCampFightResultPanel>(MainCampFightResultPanel::kAssetName,
                                                         {MainCampFightResultPanel::kAssetName});
    UIViewLoader::RegisterView<MainCampkillcountPanel>(MainCampkillcountPanel::kAssetName,
                                                       {MainCampkillcountPanel::kAssetName});
}

// Pending timers hold weak pointers to this cell. Nulling it also covers a holder that has locked
// the cell at this moment, which is why they test both the lock and the pointer inside.
MainCampFightResultMediator::~MainCampFightResultMediator() { *self_ = nullptr; }

host::InterestTable<MainCampFightResultMediator> MainCampFightResultMediator::Interests() {
    using M = MainCampFightResultMediator;
    return {
        {N::OPEN_CAMPFIGHTRESULTPANEL, &M::OnResult},
        {N::OPEN_CAMPKILLCOUNTPANEL, &M::OnKillCount},
        {N::GANG_WARS_BATTLE_KILL_INFO, &M::OnGangWarsKill},
    };
}

// Drops results that carry the player's own name. In the SSD experience copy it also raises a
// count notification, by type: 0 for a death of the player, 1 for a kill; the banner follows in
// either case.
void MainCampFightResultMediator::OnResult(const CampFightResultVO& result) {
    if (!rProxy) rProxy = RoleInfoProxy::Current();
    if (rProxy && result.m_Name == rProxy->roleBaseInfo().name()) return;
    if (KitLite::IsSSDExperienceCopy()) {
        if (result.m_Type == 0) NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_SELF_BE_KILL_COUNT);
        if (result.m_Type == 1) NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_SELF_KILL_COUNT);
    }
    ShowResult(result);
}

void MainCampFightResultMediator::ShowResult(const CampFightResultVO& result) {
    if (rProxy && result.m_Name == rProxy->roleBaseInfo().name()) return;
    // The loading flag counts as well as the handle: between the request and the callback
    // resultPanel is still empty, and a second result would otherwise open a second banner.
    if (resultPanel || resultLoading_) {
        m_QueueResult.push(result);
        return;
    }
    resultLoading_ = true;
    OpenScreenFor<MainCampFightResultPanel>(
        self_, MainCampFightResultPanel::kPath, {CanvasLayerOption::Game, false, false, false},
        [result](MainCampFightResultMediator& me, MainCampFightResultPanel& view) {
            // The flag falls and the handle is set together, so the banner counts as busy without
            // a gap. Widgets must be declared before FillResult, which writes through their
            // pointers.
            me.resultLoading_ = false;
            me.resultPanel = &view;
            view.DeclareWidgets();
            view.StartCoroutine(me.BannerTimer());
            me.FillResult(view, result);
        });
}

void MainCampFightResultMediator::FillResult(MainCampFightResultPanel& view,
                                             const CampFightResultVO& result) {
    view.m_TxtTitle->text = result.ToString();
    // Type 0 gets the red background and any other type the blue one.
    view.m_ImgBg->sprite =
        host::Sprite{"SpriteSheet/main_ui", result.m_Type != 0 ? "main_blue_bgitem" : "main_red_bgitem"};
    SetSprite(view.m_ImgLeftCamp, result.GetLeftCamp());
    SetSprite(view.m_ImgLeftHead, result.GetLeftHead());
    SetSprite(view.m_ImgRightCamp, result.GetRightCamp());
    SetSprite(view.m_ImgRightHead, result.GetRightHead());
    std::string said = view.m_TxtTitle->ShownText();
    // The title can span several lines; the log entry is kept on one.
    std::replace(said.begin(), said.end(), '\n', ' ');
    host::UserLines::Say("camp: banner " + said);
}

host::Task MainCampFightResultMediator::BannerTimer() {
    // The weak copy is taken before the wait, because the mediator may be gone when the coroutine
    // resumes. Members are used again after the check, through me.
    std::weak_ptr<MainCampFightResultMediator*> self = self_;
    co_await host::WaitForSeconds{kBannerSeconds};
    const auto alive = self.lock();
    if (!alive || !*alive) co_return;
    MainCampFightResultMediator& me = **alive;
    if (MainCampFightResultPanel* view = me.resultPanel.Get()) {
        // The handle is emptied before anything else is started, since ShowResult would put the
        // next result back in the queue while resultPanel is set.
        me.resultPanel.Reset();
        UIManager::HideUI(view->uiAssetName(), true, true);
    }
    if (me.isPlayGangWarsInfo) me.GoOnGangWarsBattleKillInfo();
    // The guild-war step above may just have opened or requested a banner, so both conditions are
    // tested again. With one entry in each list, the guild-war kill shows first and the camp
    // result waits for the next run of this timer.
    if (!me.m_QueueResult.empty() && !me.resultPanel && !me.resultLoading_) {
        // Copied out before the pop, which destroys the front element.
        const CampFightResultVO next = me.m_QueueResult.front();
        me.m_QueueResult.pop();
        me.ShowResult(next);
    }
}

// An open panel is reused with a fresh timer; otherwise one is opened and its callback starts the
// timer.
void MainCampFightResultMediator::OnKillCount(std::int32_t streak) {
    if (killCountPanel) {
        RestartKillCountTimer(streak);
        return;
    }
    OpenKillCount(streak);
}

void MainCampFightResultMediator::OpenKillCount(std::int32_t streak) {
    // While the panel loads, the callback already carries the streak of the first request, and a
    // later streak is not stored.
    if (killCountLoading_) return;
    killCountLoading_ = true;
    OpenScreenFor<MainCampkillcountPanel>(
        self_, MainCampkillcountPanel::kPath, {CanvasLayerOption::Game, false, false, false},
        [streak](MainCampFightResultMediator& me, MainCampkillcountPanel& view) {
            me.killCountLoading_ = false;
            me.killCountPanel = &view;
            view.BindParts();
            me.RestartKillCountTimer(streak);
        });
}

void MainCampFightResultMediator::RestartKillCountTimer(std::int32_t streak) {
    MainCampkillcountPanel* view = killCountPanel.Get();
    if (!view) return;
    // Stopping the earlier run keeps it from closing the panel in the middle of the new streak's
    // time.
    if (m_CorKillcount) view->StopCoroutine(m_CorKillcount);
    m_CorKillcount = view->StartCoroutine(KillCountTimer(streak));
}

// Draws after 0.05 s and closes 2 s later, so an undisturbed run lasts about 2.05 s. The mediator
// is checked after each wait, as it can go away during either.
host::Task MainCampFightResultMediator::KillCountTimer(std::int32_t streak) {
    std::weak_ptr<MainCampFightResultMediator*> self = self_;
    co_await host::WaitForSeconds{kCountDelay};
    if (const auto alive = self.lock(); !alive || !*alive) co_return;
    DrawStreak(streak);
    co_await host::WaitForSeconds{kBannerSeconds};
    const auto alive = self.lock();
    if (!alive || !*alive) co_return;
    MainCampFightResultMediator& me = **alive;
    // Cleared on the way out, so a later restart does not try to stop a run that has ended.
    me.m_CorKillcount = {};
    if (MainCampkillcountPanel* view = me.killCountPanel.Get()) {
        me.killCountPanel.Reset();
        UIManager::HideUI(view->uiAssetName(), true, true);
    }
    if (me.isPlayGangWarsInfo) me.GoOnGangWarsBattleKillInfo();
}

// Replaces the digits and picks the title. A streak of 1 shows the number alone, 5 adds the sprite
// main_campkillcount_5, and 120 is drawn as 99 with title 8.
void MainCampFightResultMediator::DrawStreak(std::int32_t streak) {
    MainCampkillcountPanel* view = killCountPanel.Get();
    if (!view) return;
    view->BindParts();
    if (streak <= 0) {
        view->m_ImgTitle->GetGameObject().SetActive(false);
        return;
    }
    // A restarted timer draws into the same panel, so the previous number has to go or the two
    // would overlap.
    if (host::GameObject* old = m_GoNumTemp.Get()) host::Engine::Destroy(*old);
    const std::int32_t drawn = std::min(streak, kMaxDrawn);
    host::GameObject& number = NumberAtlasUtility::GetAssembledNumber("SpriteSheet/number", {}, "RedEnvelope",
                                                                      static_cast<std::uint32_t>(drawn), -8);
    m_GoNumTemp = host::Handle<host::GameObject>(&number);
    // With the pivot in the middle of the right edge, a wider number grows to the left.
    if (auto* rect = number.GetComponent<host::RectTransform>()) rect->SetPivot({1.0f, 0.5f});
    number.SetParent(view->m_GoNumRoot, false);
    host::UserLines::Say("camp: streak " + std::to_string(drawn));
    if (streak >= 2) {
        // A guild-war kill in which the player is playerName2 turns this flag off, so the number
        // then appears without a title.
        view->m_ImgTitle->GetGameObject().SetActive(isShowImgTitle);
        view->m_ImgTitle->sprite = host::Sprite{
            "SpriteSheet/main_ui", "main_campkillcount_" + std::to_string(std::min(streak, kMaxTitle))};
        view->m_ImgTitle->SetNativeSize();
        view->m_AniContainer->SetTrigger("UpdateCount");
    } else {
        view->m_ImgTitle->GetGameObject().SetActive(false);
    }
}

void MainCampFightResultMediator::OnGangWarsKill() { ShowGangWarsBattleKillInfo(std::nullopt); }

// Shows the given kill, or the model's current one when none is given. A kill that arrives while
// another plays goes to the end of gangWarsList.
void MainCampFightResultMediator::ShowGangWarsBattleKillInfo(std::optional<GuildBattlePreKillInfoVo> given) {
    const GuildBattleModel* war = GuildWar();
    // The model must hold a record even when one is passed in, so a queued kill is also dropped
    // once the model has none.
    if (!war || !war->guildBattlePreKillInfoVo) return;
    if (!rProxy) rProxy = RoleInfoProxy::Current();
    if (!rProxy) return;
    // Held by value, since the entry may sit in the list or wait for the screen while the model
    // moves on to another kill.
    const GuildBattlePreKillInfoVo v = given ? *given : *war->guildBattlePreKillInfoVo;
    if (isPlayGangWarsInfo) {
        gangWarsList.push_back(v);
        return;
    }
    isShowImgTitle = true;
    const std::string self = rProxy->roleBaseInfo().name();
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    // With the final open, a kill is shown just when the player is playerName1. The return comes
    // before the playing flag is set, so a skipped kill does not block later ones.
    if (activities && activities->isOpenGangWarsFinal && self != v.playerName1) return;
    if (self == v.playerName2) isShowImgTitle = false;
    isPlayGangWarsInfo = true;
    resultLoading_ = true;
    OpenScreenFor<MainCampFightResultPanel>(
        self_, MainCampFightResultPanel::kPath, {CanvasLayerOption::Game, false, false, false},
        [v](MainCampFightResultMediator& me, MainCampFightResultPanel& view) {
            me.resultLoading_ = false;
            me.resultPanel = &view;
            view.DeclareWidgets();
            view.StartCoroutine(me.BannerTimer());
            // The killer's ring is on the left: campKiller 1 gives rings 1 and 2 from left to
            // right, any other value gives 2 and 1.
            SetSprite(view.m_ImgLeftCamp, KitLite::GetCampRing(v.campKiller == 1 ? 1 : 2));
            SetSprite(view.m_ImgRightCamp, KitLite::GetCampRing(v.campKiller == 1 ? 2 : 1));
            SetSprite(view.m_ImgLeftHead, KitLite::GetHeadImgage(v.clan1, 1));
            SetSprite(view.m_ImgRightHead, KitLite::GetHeadImgage(v.clan2, 1));
            // The name is escaped because the title is set as markup, and characters in a name
            // could otherwise be read as tags.
            view.m_TxtTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("MainCamp_jb") + "\n" +
                                                         StringUtil::EscapeRichText(v.playerName2)));
            // A streak panel that is open or loading keeps its own streak and timer.
            if (!me.killCountPanel && !me.killCountLoading_ && v.continueKillNum > 0)
                me.OpenKillCount(v.continueKillNum);
        });
}

// Called by both timers while a guild-war kill plays. The flag is cleared first, since
// ShowGangWarsBattleKillInfo would otherwise append the popped entry to the list again.
void MainCampFightResultMediator::GoOnGangWarsBattleKillInfo() {
    isPlayGangWarsInfo = false;
    if (gangWarsList.empty()) return;
    const GuildBattlePreKillInfoVo next = gangWarsList.front();
    gangWarsList.pop_front();
    ShowGangWarsBattleKillInfo(next);
}
