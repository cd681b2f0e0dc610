/*
 * Runs the finals' mini-map window, which opens as a map for type 1 and otherwise as a choice of
 * revive point with a countdown. Opening loads the view, binds its parts, then fills it and starts
 * a timer; each tick asks the server for the map again and lowers the local counts. An arriving
 * map record overwrites the two map counts and redraws the markers. The revive ways come from the
 * current scene's static row and are sent by the confirm button, by the end of the countdown, or
 * at once on a notification that needs no window.
 */
#include "features/guildwar/war/final/GangWarsFinalMiniMapMediator.h"

#include <array>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "hud/activity/PanelWidgets.h"
#include "map/revive/ReviveProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// The corrections of the finals map's regions, first match wins: X and Z bounds (inclusive) in
// hundredths, then what is added to u and v.
struct Region {
    std::int32_t xFrom, xTo, zFrom, zTo;
    float du, dv;
};
// Order matters where regions overlap: x 19650, z 32450 lies in both the fourth and the fifth
// entry, and the fourth wins with -3, 0 instead of -3, 3.
constexpr std::array<Region, 25> kRegions{{
    {25300, 26799, 25500, 27199, -3, 8},    {24900, 25299, 25200, 25599, -3, 9},
    {16200, 16699, 26100, 27599, 0, 3},     {19600, 22099, 32400, 34299, -3, 0},
    {17400, 19699, 31300, 32499, -3, 3},    {14400, 16499, 25900, 29299, -6, 7},
    {16400, 17399, 29300, 31399, -6, 3},    {23600, 24599, 31900, 32799, -3, 0},
    {26800, 28299, 27900, 29399, -6, 0},    {25100, 26399, 23100, 25399, 0, 4},
    {22200, 25099, 21500, 23099, 0, 12},    {20500, 22299, 20200, 21599, 0, 12},
    {19800, 22399, 31100, 32299, 0, -3},    {21900, 23799, 30600, 32399, 3, 0},
    {22500, 23699, 29100, 30399, 0, 6},     {20500, 22499, 28200, 29099, -3, 6},
    {19800, 20599, 26500, 28299, -3, 6},    {18100, 19899, 25000, 26599, -6, 9},
    {17500, 18199, 25000, 25199, -9, 9},    {17200, 17599, 25100, 25399, -3, 0},
    {18900, 21199, 23900, 26399, -3, 3},    {19000, 20199, 22400, 23499, -3, -7},
    {20000, 21099, 22100, 22499, -12, -12}, {21100, 23999, 22100, 23599, -6, 6},
    {22300, 24899, 25100, 27099, -6, 0},
}};

// Below 1: the text of "GuildBattle_ysx"; else minutes and seconds.
std::string CountText(std::int32_t seconds) {
    return seconds < 1 ? LocalizationText::GetText("GuildBattle_ysx") : KitLite::GetTimeFormatFS(seconds);
}

}  // namespace

GangWarsFinalMiniMapMediator::GangWarsFinalMiniMapMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsFinalMiniMapMediator*>(this)) {
    // This model is looked up only here, so the methods below check it for null. The revive model
    // is fetched again on use if it was missing.
    guildBattlePreProxy = GuildBattlePreProxy::Current();
    reviveProxy = ReviveProxy::Current();
    UIViewLoader::RegisterView<GangWarsFinalMiniMap>(GangWarsFinalMiniMap::kAssetName,
                                                     {GangWarsFinalMiniMap::kAssetName});
}

// The shared cell is emptied first, so a callback that still gets hold of it finds null instead of
// a destroyed mediator.
GangWarsFinalMiniMapMediator::~GangWarsFinalMiniMapMediator() {
    *self_ = nullptr;
    StopTimer();
}

host::InterestTable<GangWarsFinalMiniMapMediator> GangWarsFinalMiniMapMediator::Interests() {
    using M = GangWarsFinalMiniMapMediator;
    return {
        {N::GANG_WARS_FINAL_OPEN_MINI_MAP_UI, &M::OnOpen},
        {N::GANG_WARS_FINAL_CLOSE_MINI_MAP_UI, &M::Hide},
        {N::GANG_WARS_FINAL_UPDATE_BATTLE_MINI_MAP_INFO, &M::OnMapInfo},
        {N::GANG_WARS_FINAL_BATTLE_REVIVE, &M::OnReviveAtOnce},
    };
}

void GangWarsFinalMiniMapMediator::OnOpen(const std::int32_t* body) {
    // Without a body the type of the last opening stays.
    if (body) type = *body;
    OpenScreenFor<GangWarsFinalMiniMap>(self_, GangWarsFinalMiniMap::kPath,
                                        {CanvasLayerOption::Game, true, true, false},
                                        &GangWarsFinalMiniMapMediator::OnViewLoaded);
}

void GangWarsFinalMiniMapMediator::OnViewLoaded(GangWarsFinalMiniMap& view) {
    // Set first because Fill and WireClicks reach the window through view(). The parts must be
    // bound before both, since they write ids into the button lists and attach handlers to them.
    view_ = &view;
    view.BindParts();
    Fill();
    WireClicks();
    FixedTexts();
}

void GangWarsFinalMiniMapMediator::Fill() {
    GangWarsFinalMiniMap* v = view();
    if (!v) return;
    using namespace panel_widgets;
    ReadReviveWays();
    // -1 means no countdown, so Tick leaves the map form open.
    curReviveTime = -1;
    if (type != 1) {
        curReviveTime = kReviveSeconds;
        // Another player's name: escaped, so that it closes none of the prompt's tags.
        const std::string killer =
            guildBattlePreProxy
                ? host::RichText::Escape(guildBattlePreProxy->guildBattleFinalBattleKillerName)
                : "";
        v->txt_revive_prompt1->SetMarkup(host::Markup::Own(
            TextFormat::FormatPositional(LocalizationText::GetText("GuildBattle_nbsjblqz6mnxz"), {killer})));
        // Camp 1 gets the blue buttons, any other camp the red ones; with no camp record both
        // groups stay as they are.
        if (guildBattlePreProxy && guildBattlePreProxy->guildBattlePreCampVo) {
            const bool blue = guildBattlePreProxy->guildBattlePreCampVo->camp == 1;
            SetActive(v->gb_revive_blueButton, blue);
            SetActive(v->gb_revive_redButton, !blue);
        }
    }
    SetActive(v->gb_revive, type != 1);
    SetActive(v->gb_prompt, type == 1);
    // Hidden until OnMapInfo has times from the server to show.
    SetActive(v->gb_time, false);
    // A window opened again could otherwise leave the old timer running beside the new one, and
    // the counts would fall twice as fast.
    StopTimer();
    if (guildBattlePreProxy) guildBattlePreProxy->sendFinalGetSmallMap();
    timer = TimerController::Instance().createTimer(1.0F, 0);
    std::weak_ptr<GangWarsFinalMiniMapMediator*> self = self_;
    timer->addTimerEventListener([self](Timer&) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->Tick();
    });
    timer->start();
}

// Expects four parts in reliveWay, split at '|': the first three go to buttons 0 to 2 of both
// sides, the fourth only to OnReviveAtOnce. With "11|12|13|14" the buttons get 11, 12 and 13. Any
// other count of parts leaves the button ids alone and makes WayAt return nothing.
void GangWarsFinalMiniMapMediator::ReadReviveWays() {
    reviveWay.clear();
    if (!SceneController::curScenePo) return;
    const ScenePo* scene =
        StaticDataManager::Instance().GetStaticData<ScenePo>(SceneController::curScenePo->id);
    if (!scene || scene->reliveWay.empty()) return;
    reviveWay = StringUtil::Split(scene->reliveWay, '|');
    GangWarsFinalMiniMap* v = view();
    if (!v || reviveWay.size() != 4) return;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i >= v->buleButtonList.size()) break;
        const std::int32_t id = GuildTableText::Int(reviveWay[i], "reliveWay").value_or(0);
        if (v->buleButtonList[i]) v->buleButtonList[i]->id = id;
        if (i < v->redButtonList.size() && v->redButtonList[i]) v->redButtonList[i]->id = id;
    }
}

// The index must be 0 to 3; callers pass 1 or 3. The result is empty when there aren't four parts
// or the part can't be read.
std::optional<std::int32_t> GangWarsFinalMiniMapMediator::WayAt(std::size_t index) const {
    if (reviveWay.size() != 4) return std::nullopt;
    return GuildTableText::Int(reviveWay[index], "reliveWay");
}

void GangWarsFinalMiniMapMediator::WireClicks() {
    GangWarsFinalMiniMap* v = view();
    if (!v) return;
    std::weak_ptr<GangWarsFinalMiniMapMediator*> self = self_;
    BindClick(v->btn_close, self, [](GangWarsFinalMiniMapMediator& m) { m.Hide(); });
    BindClick(v->btn_revive_okButton, self, &GangWarsFinalMiniMapMediator::OnConfirm);
    for (auto* list : {&v->buleButtonList, &v->redButtonList})
        for (const host::Handle<GangWarsFinalMiniMapReviveButton>& button : *list) {
            if (!button) continue;
            BindClick(button->btn_onClick, self,
                      [button](GangWarsFinalMiniMapMediator& m) { m.OnReviveButton(button); });
        }
}

void GangWarsFinalMiniMapMediator::FixedTexts() {
    GangWarsFinalMiniMap* v = view();
    if (!v) return;
    const auto text = [](std::string_view key) { return LocalizationText::GetText(key); };
    v->txt_revive_title->text = text("GuildBattle_xzfhd");
    v->txt_revive_prompt2->text = text("GuildBattle_bbdwlfhbxhfhcs");
    v->txt_revive_prompt3->text = text("GuildBattle_qxzfhd");
    // Index i here labels button i, which carries part i of reliveWay, so the two orders must
    // match.
    static constexpr std::array<const char*, 3> kLabels{"GuildBattle_shang", "GuildBattle_zhong",
                                                        "GuildBattle_xia"};
    for (auto* list : {&v->buleButtonList, &v->redButtonList})
        for (std::size_t i = 0; i < list->size(); ++i)
            panel_widgets::SetText((*list)[i] ? (*list)[i]->txt_text : host::Handle<host::Text>(),
                                   i < kLabels.size() ? text(kLabels[i]) : std::string());
    v->txt_revive_okText->text = text("Tovan_qd");
    v->txt_huaPrompt->text = text("GuildBattle_zzzh");
    v->txt_zhangPrompt->text = text("GuildBattle_sz");
    v->txt_zhangMyPrompt->text = text("Activity_wf") + text("GuildBattle_sz");
    v->txt_zhangDiPrompt->text = text("GuildBattle_df") + text("GuildBattle_sz");
}

void GangWarsFinalMiniMapMediator::OnReviveButton(
    const host::Handle<GangWarsFinalMiniMapReviveButton>& button) {
    GangWarsFinalMiniMap* v = view();
    if (!v || !button) return;
    for (auto* list : {&v->buleButtonList, &v->redButtonList}) {
        // Only the side that owns the button is changed; the marks on the other side's buttons
        // stay.
        bool inList = false;
        for (const auto& each : *list) inList = inList || each.Get() == button.Get();
        if (!inList) continue;
        for (const auto& each : *list)
            if (each)
                panel_widgets::SetActive(each->img_check ? &each->img_check->GetGameObject() : nullptr,
                                         each.Get() == button.Get());
    }
    // Only remembered here: OnConfirm sends it, while a countdown that runs out sends part 1
    // whatever was picked.
    curReviveWay = button->id;
}

void GangWarsFinalMiniMapMediator::OnConfirm() {
    if (!reviveProxy) reviveProxy = ReviveProxy::Current();
    // A way below 0 counts as no choice: the tip appears and the window stays open for another
    // try.
    if (!reviveProxy || curReviveWay < 0) {
        PopTips::ShowPopTips(LocalizationText::GetText("GuildBattle_qxzygfhdfh"));
        return;
    }
    Hide();
    ReviveProxy::SendToRevive(curReviveWay);
}

// The reset at the end makes a second call do nothing, so Fill, Hide and the destructor can each
// call it without asking.
void GangWarsFinalMiniMapMediator::StopTimer() {
    if (!timer) return;
    timer->stop();
    TimerController::Instance().deleteTimer(timer);
    timer.reset();
}

void GangWarsFinalMiniMapMediator::Hide() {
    curShenZhangTime = -1;
    curZuZhouHuaTime = -1;
    // Comes before the view check, so ticking ends even when no window is held.
    StopTimer();
    if (!view()) return;
    view_.Reset();
    UIManager::HideUI(GangWarsFinalMiniMap::kAssetName, true, true);
}

// The two map counts go down locally between map records and stop at -1. From 2, a count is drawn
// as 1, then as 0, then as -1, and is left alone after that.
void GangWarsFinalMiniMapMediator::Tick() {
    if (guildBattlePreProxy) guildBattlePreProxy->sendFinalGetSmallMap();
    if (curShenZhangTime >= 0) {
        --curShenZhangTime;
        DrawShenZhangTime();
    }
    if (curZuZhouHuaTime >= 0) {
        --curZuZhouHuaTime;
        DrawZuZhouHuaTime();
    }
    if (curReviveTime >= 0) {
        --curReviveTime;
        // Acts at the step from 1 to 0. Hide stops the timer but keeps reviveWay, so the middle
        // way can still be read afterwards.
        if (curReviveTime == 0) {
            Hide();
            if (!reviveProxy) reviveProxy = ReviveProxy::Current();
            const std::optional<std::int32_t> middle = WayAt(1);
            if (reviveProxy && middle) ReviveProxy::SendToRevive(*middle);
        }
    }
}

// Works without the window, which is why the ways are read anew. Part 1 is used when canReliveNum
// is at least 1, part 3 when it is lower or no scene record exists: with "11|12|13|14", a
// canReliveNum of 2 sends 12 and 0 sends 14.
void GangWarsFinalMiniMapMediator::OnReviveAtOnce() {
    ReadReviveWays();
    if (!reviveProxy) reviveProxy = ReviveProxy::Current();
    if (!reviveProxy || !guildBattlePreProxy || reviveWay.size() != 4) return;
    const auto& entered = guildBattlePreProxy->guildBattleFinalBattleSceneEnterVo;
    const std::optional<std::int32_t> way = WayAt(entered && entered->canReliveNum >= 1 ? 1 : 3);
    if (way) ReviveProxy::SendToRevive(*way);
}

void GangWarsFinalMiniMapMediator::DrawShenZhangTime() {
    GangWarsFinalMiniMap* v = view();
    if (!v) return;
    const std::string text = CountText(curShenZhangTime);
    v->txt_icon_zhangTime->text = text;
    v->txt_zhangTime->text = text;
    // The icon goes at 0, the same count at which OnMapInfo draws a marker instead.
    panel_widgets::SetActive(v->gb_zhangIcon, curShenZhangTime >= 1);
}

void GangWarsFinalMiniMapMediator::DrawZuZhouHuaTime() {
    GangWarsFinalMiniMap* v = view();
    if (!v) return;
    const std::string text = CountText(curZuZhouHuaTime);
    for (const host::Handle<host::Text>& each : v->txt_huaTimeist) panel_widgets::SetText(each, text);
    v->txt_huaTime->text = text;
    if (v->huaIconList.size() != 3 || !guildBattlePreProxy ||
        !guildBattlePreProxy->guildBattleFinalBattleMapInfoVo)
        return;
    const std::int32_t place = guildBattlePreProxy->guildBattleFinalBattleMapInfoVo->nextZuZhouHuaPos;
    // A place of 1 shows pictures 0 and 2 and hides 1; a value outside 0 to 2 hides all three.
    for (std::int32_t i = 0; i < 3; ++i)
        if (v->huaIconList[i])
            v->huaIconList[i]->GetGameObject().SetActive(place >= 0 && place <= 2 && i != place);
}

// Turns scene hundredths into a place on the map picture, with z giving the first coordinate and x
// the second. The integer division drops the last two digits before scaling. For x 16200, z 26100:
// 261 * 1.6 = 417.6 and 162 * 1.75 = 283.5; the third region adds 0 and 3, giving 417.6 and 286.5.
glm::vec3 GangWarsFinalMiniMapMediator::MarkerPosition(std::int32_t x, std::int32_t z) {
    float u = static_cast<float>(z / 100) * 1.6F;
    float v = static_cast<float>(x / 100) * 1.75F;
    for (const Region& r : kRegions) {
        if (x < r.xFrom || x > r.xTo || z < r.zFrom || z > r.zTo) continue;
        u += r.du;
        v += r.dv;
        break;
    }
    return {u, v, 0.0F};
}

void GangWarsFinalMiniMapMediator::OnMapInfo() {
    GangWarsFinalMiniMap* v = view();
    if (!v || !v->gb_content || !guildBattlePreProxy || !guildBattlePreProxy->guildBattleFinalBattleMapInfoVo)
        return;
    const GuildBattleFinalBattleMapInfoVo& map = *guildBattlePreProxy->guildBattleFinalBattleMapInfoVo;
    // The record's times replace the local counts, and must do so before the two draw calls, which
    // read them.
    curShenZhangTime = map.nextShenZhangTime;
    curZuZhouHuaTime = map.nextZuZhouHuaTime;
    DrawShenZhangTime();
    DrawZuZhouHuaTime();
    for (const auto& marker : miniMapList)
        if (marker) host::Engine::Destroy(marker->GetGameObject());
    miniMapList.clear();
    glm::vec3 hero(0.0F);
    if (const SceneController* scene = SceneController::instance())
        if (const Hero* self = scene->hero()) hero = self->GetTransform().LocalPosition();
    // Each marker is a copy of the window's marker template, with its pictures and their look.
    const auto marker = [&](std::int32_t x, std::int32_t z) {
        host::GameObject& object =
            host::GameObject::Instantiate(v->pointInfo->GetGameObject(), v->gb_content.Get());
        // The template is inactive, and so is its copy until this call.
        object.SetActive(true);
        auto& point = object.GetOrAddComponent<GangWarsFinalMiniMapPointInfo>();
        point.Bind();
        object.GetTransform().SetLocalScale(glm::vec3(1.0F));
        object.GetTransform().SetLocalEulerAngles(glm::vec3(0.0F, 0.0F, 180.0F));
        object.GetTransform().SetLocalPosition(MarkerPosition(x, z));
        miniMapList.emplace_back(&point);
        return &point;
    };
    // Without a template there is nothing to copy: no markers.
    const std::vector<GuildBattleFinalMapPointVo> none;
    for (const GuildBattleFinalMapPointVo& row : v->pointInfo ? map.infoList : none) {
        GangWarsFinalMiniMapPointInfo* point = marker(row.x, row.z);
        // Row coordinates are hundredths of the hero's units, and both must match exactly for a
        // row to count as the local player.
        const bool self =
            hero.x == static_cast<float>(row.x) * 0.01F && hero.z == static_cast<float>(row.z) * 0.01F;
        point->ShowOnly(self ? point->img_self : point->img_friend);
    }
    // Only a count of exactly 0 puts this marker on the map. A ShenZhangTmp other than 0, 1 or 2
    // gives an empty handle, so the marker shows no picture.
    if (curShenZhangTime == 0 && v->pointInfo) {
        GangWarsFinalMiniMapPointInfo* point = marker(map.x, map.z);
        point->ShowOnly(map.ShenZhangTmp == 2   ? point->img_diZhang
                        : map.ShenZhangTmp == 1 ? point->img_myZhang
                        : map.ShenZhangTmp == 0 ? point->img_zhang
                                                : host::Handle<host::Image>());
    }
    panel_widgets::SetActive(v->gb_time, true);
}
