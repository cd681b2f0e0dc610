/*
 * Turns the four result notifications into one panel. Each handler copies its record into a Body
 * and passes it with a Kind to Show, which opens the screen; once the view is ready, OnViewReady
 * binds the buttons and picks the matching fill method. The countdown itself runs in the view,
 * while this class pauses it in Bless and resumes it in OnCount. Next-stage requests read the mode
 * and blessings from the shared EndlessCorridorProxy record, so changes made to that record here
 * shape the next challenge.
 */
#include "features/dungeons/corridor/EndlessCorridorWinMediator.h"

#include <string>
#include <utility>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonAccountData.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/corridor/EndlessCorridorWinView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
using Kind = EndlessCorridorWinMediator::Kind;

// The rewards with a fixed place on the panel: experience, copper and corridor points.
struct FixedReward {
    // An award entry with this id is written to the text and image named below instead of taking
    // an item slot. The two widgets are member pointers, so the table can be constant and is
    // applied to whichever view is being filled.
    std::int32_t itemId;
    host::Text* EndlessCorridorWinView::*text;
    host::Image* EndlessCorridorWinView::*image;
    const char* atlas;
    const char* sprite;
};
constexpr FixedReward kFixedRewards[] = {
    {100001, &EndlessCorridorWinView::m_jingYanText, &EndlessCorridorWinView::m_jingYanImg, "mainDungeon",
     "pet_exp"},
    {100002, &EndlessCorridorWinView::m_liLianText, &EndlessCorridorWinView::m_liLianImg, "mainDungeon",
     "award_silver"},
    {100019, &EndlessCorridorWinView::m_jiFenText, &EndlessCorridorWinView::m_jiFenImg, "EndlessCorridor",
     "iconLang"},
};

// Can be nullptr, so each use tests it; the lookup is repeated per call rather than kept.
EndlessCorridorProxy* Corridor() { return EndlessCorridorProxy::Current(); }

}  // namespace

EndlessCorridorWinMediator::EndlessCorridorWinMediator()
    : TableMediator(NAME), self_(std::make_shared<EndlessCorridorWinMediator*>(this)) {
    UIViewLoader::RegisterView<EndlessCorridorWinView>(EndlessCorridorWinView::kType,
                                                       {EndlessCorridorWinView::kAssetName});
}

// Callbacks share this cell rather than a plain pointer to the mediator. Nulling it lets one that
// still holds the cell see that the mediator is gone.
EndlessCorridorWinMediator::~EndlessCorridorWinMediator() { *self_ = nullptr; }

host::InterestTable<EndlessCorridorWinMediator> EndlessCorridorWinMediator::Interests() {
    using M = EndlessCorridorWinMediator;
    return {
        {N::UI_ENDLESS_CORRIDOR_WIN_OPEN, &M::OnStageWin},
        {N::UI_ENDLESS_CORRIDOR_JINGSU_WIN_OPEN, &M::OnSpeedWin},
        {N::UI_ENDLESS_CORRIDOR_JINGSU_FAIL_OPEN, &M::OnSpeedFail},
        {N::UI_ENDLESS_CORRIDOR_CHUANGGUAN_FAIL_OPEN, &M::OnStageTimeout},
        {N::UI_ENDLESS_CORRIDOR_WIN_CLOSE, &M::OnClose},
        {N::UI_ENDLESS_CORRIDOR_WIN_COUNT, &M::OnCount},
    };
}

// Minutes are not folded into hours. Below 600 seconds the minutes have one digit and get a
// leading zero: 599 gives 09:59, 600 gives 10:00.
std::string EndlessCorridorWinMediator::TimeText(std::int32_t seconds) {
    const std::int32_t minutes = seconds / 60;
    const std::int32_t rest = seconds % 60;
    return std::string(seconds < 600 ? "0" : "") + std::to_string(minutes) + (rest < 10 ? ":0" : ":") +
           std::to_string(rest);
}

// The record is copied into the Body, so the fill does not depend on the sender's pointer once
// this handler returns. A null record becomes an empty Body, and the panel then opens without any
// fill method running.
void EndlessCorridorWinMediator::OnStageWin(const DungeonAccountData* record) {
    Show(Kind::StageWin, record ? Body(*record) : Body());
}
void EndlessCorridorWinMediator::OnSpeedWin(const JingSuWinData* record) {
    Show(Kind::SpeedWin, record ? Body(*record) : Body());
}
void EndlessCorridorWinMediator::OnSpeedFail(const JingSuWinData* record) {
    Show(Kind::SpeedFail, record ? Body(*record) : Body());
}
void EndlessCorridorWinMediator::OnStageTimeout(const JingSuWinData* record) {
    Show(Kind::StageTimeout, record ? Body(*record) : Body());
}

void EndlessCorridorWinMediator::OnClose() { Close(); }

// A resume after the panel closed during the pause has no countdown left to run.
void EndlessCorridorWinMediator::OnCount() {
    // Only a pause set by Bless may be resumed. Otherwise a stray notification could switch a
    // finished countdown back on, and with its time already used up the next Update would send a
    // second challenge.
    if (!m_isCount) return;
    m_isCount = false;
    if (EndlessCorridorWinView* view = View()) {
        view->m_updateEnabled = true;
        host::UserLines::Say("corridor: the result's countdown runs again");
    }
}

// A result that comes while the panel shows is dropped.
void EndlessCorridorWinMediator::Show(Kind kind, Body body) {
    if (View()) return;
    OpenScreenFor<EndlessCorridorWinView>(
        self_, kPath, {CanvasLayerOption::Game, true, true, false},
        [kind, body = std::move(body)](EndlessCorridorWinMediator& m, EndlessCorridorWinView& view) {
            m.OnViewReady(view, kind, body);
        });
}

void EndlessCorridorWinMediator::OnViewReady(EndlessCorridorWinView& view, Kind kind, const Body& body) {
    // Init must come before the fills: it resolves the widgets they write to and sets the defaults
    // that FillSpeedWin and FillFailure override. The view's own Start calls Init again, but that
    // call returns early and leaves the overrides in place.
    view.Init();
    view_ = &view;
    Bind(view);
    SendNotification(N::UI_TIMECOUNT_CLOSE);
    if (const auto* record = std::get_if<DungeonAccountData>(&body)) {
        FillStageWin(view, *record);
    } else if (const auto* run = std::get_if<JingSuWinData>(&body)) {
        // Speed wins, speed failures and stage timeouts all carry JingSuWinData, so the record's
        // type alone cannot choose the layout and the kind decides.
        if (kind == Kind::SpeedWin)
            FillSpeedWin(view, *run);
        else
            FillFailure(view, kind, *run);
    }
    // Asked for after the fill, so FillStageWin shows the stage number the record already held.
    // The request goes out for all four kinds.
    EndlessCorridorProxy::RequestGuanKaCount();
}

void EndlessCorridorWinMediator::Bind(EndlessCorridorWinView& view) {
    // The click handlers get a weak reference, so the buttons do not keep the mediator's cell
    // alive.
    std::weak_ptr<EndlessCorridorWinMediator*> weak = self_;
    BindClick(view.m_closeBtn, weak, &EndlessCorridorWinMediator::Leave);
    BindClick(view.m_closeBtn1, weak, &EndlessCorridorWinMediator::Leave);
    BindClick(view.m_goBtn, weak, &EndlessCorridorWinMediator::Go);
    BindClick(view.m_buffBtn, weak, &EndlessCorridorWinMediator::Bless);
    using M = EndlessCorridorWinMediator;
    BindClick(view.m_improveEquipment, weak,
              [](M&) { NotifyFacade(N::EQUIPMAKEVIEW_OPEN, std::int32_t{0}); });
    BindClick(view.m_improveLingShou, weak, [](M&) { NotifyFacade(N::GROWSTRONGER_OPEN, std::int32_t{0}); });
    BindClick(view.m_improveSkill, weak, [](M&) { NotifyFacade(N::SHOW_SKILLS_UI); });
}

// The award is a comma-separated list of id|count entries. For "100001|500,2001|3" the experience
// text becomes 500, while item 2001 takes slot 1 and its count is not shown.
void EndlessCorridorWinMediator::FillStageWin(EndlessCorridorWinView& view,
                                              const DungeonAccountData& record) {
    SetShown(view.m_jingSuMiddle, false);
    SetShown(view.m_chuangGuanMiddle, true);
    SetShown(view.m_failView, false);
    SetShown(view.m_winObj, true);
    SetShown(view.m_failObj, false);
    SetShown(view.m_closeBtn1, false);
    view.m_timeText->color = view.m_blue->color;
    view.m_timeText->text = TimeText(record.time);

    std::string items;
    int slot = 1;
    for (const std::string& entry : StringUtil::Split(record.award, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(parts[0]);
        // An entry whose id is not a number is skipped without using up a slot.
        if (!id) continue;
        const std::string count = parts.size() > 1 ? parts[1] : std::string();
        // The flag is needed because a continue inside the inner loop moves on within the table,
        // not to the next award entry.
        bool fixed = false;
        for (const FixedReward& reward : kFixedRewards) {
            if (reward.itemId != *id) continue;
            fixed = true;
            (view.*reward.image)->sprite = screen_parts::Sprite(reward.atlas, reward.sprite);
            (view.*reward.text)->text = count;
        }
        if (fixed) continue;
        host::Button* button = view.ItemSlot(slot);
        // Once the slots run out, further items are left off both the panel and the log line, but
        // the loop goes on because a later entry may still be a fixed reward.
        if (!button) continue;
        ++slot;
        button->GetGameObject().SetActive(true);
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(*id)) {
            // slot has already moved on to the next free place, so slot - 1 is the one just taken.
            if (const auto icon = row->GetItemIcon()) view.ItemSlotImage(slot - 1)->sprite = *icon;
            if (auto* frame = button->GetGameObject().GetComponent<host::Image>())
                if (const auto quality = row->GetQualityIconSprite()) frame->sprite = *quality;
        }
        // The id is captured by value, since the parsed entry is gone by the time the player
        // clicks.
        PointerClickListener::Bind(host::Handle<host::Button>(button), nullptr,
                                   [itemId = *id] { DungeonSeams::Instance().showItemTip(itemId); });
        items += " | item " + std::to_string(*id);
    }
    EndlessCorridorProxy* corridor = Corridor();
    view.m_levelText->text = std::to_string(corridor ? corridor->m_endlessRorridorVo.m_guanKaNum : 0);
    // The blessings belonged to the stage just won. Clearing them here keeps the countdown's
    // challenge from sending them again unless new ones are chosen meanwhile.
    if (corridor) corridor->EmptyBuff();
    host::UserLines::Say("on screen: corridor result: stage " + view.m_levelText->text + " won in " +
                         view.m_timeText->text + " | experience " + view.m_jingYanText->text + " | copper " +
                         view.m_liLianText->text + " | points " + view.m_jiFenText->text + items);
}

void EndlessCorridorWinMediator::FillSpeedWin(EndlessCorridorWinView& view, const JingSuWinData& record) {
    // Replaces the level Init derived for the countdown label. A best of 7 makes the label name
    // level 7; a best below 1 keeps Init's value, the record's stage plus one.
    if (record.best >= 1) view.m_level = record.best;
    SetShown(view.m_jingSuMiddle, true);
    SetShown(view.m_chuangGuanMiddle, false);
    SetShown(view.m_failView, false);
    SetShown(view.m_winObj, true);
    SetShown(view.m_failObj, false);
    SetShown(view.m_closeBtn1, false);
    view.m_timeText->color = view.m_blue->color;
    view.m_timeText->text = TimeText(record.time);
    view.m_bestScoreText->text = std::to_string(record.best);
    // Rank 0 stands for no place on the leaderboard and is shown as words; other ranks are shown
    // as numbers.
    view.m_rank->text = record.rank == 0 ? "未上榜" : std::to_string(record.rank);
    view.m_levelText->text = std::to_string(record.curLevel);
    host::UserLines::Say("on screen: corridor result: speed level " + view.m_levelText->text + " won in " +
                         view.m_timeText->text + " | best " + view.m_bestScoreText->text + " | rank " +
                         view.m_rank->text);
}

// Serves both failures. A stage timeout offers retry, blessing and the first close button; a speed
// failure hides those and shows the second close button, which also leads to Leave.
void EndlessCorridorWinMediator::FillFailure(EndlessCorridorWinView& view, Kind kind,
                                             const JingSuWinData& record) {
    SetShown(view.m_jingSuMiddle, false);
    SetShown(view.m_chuangGuanMiddle, false);
    SetShown(view.m_failView, true);
    SetShown(view.m_winObj, false);
    SetShown(view.m_failObj, true);
    const bool retry = kind == Kind::StageTimeout;
    SetShown(view.m_failText, retry);
    SetShown(view.m_goBtn, retry);
    SetShown(view.m_buffBtn, retry);
    SetShown(view.m_closeBtn, retry);
    SetShown(view.m_closeBtn1, !retry);
    view.m_timeText->color = view.m_red->color;
    view.m_timeText->text = TimeText(record.time);
    view.m_bestScoreText->text = std::to_string(record.best);
    view.m_goBtnText->text = "重新挑战";
    // Stops the view's Update from counting down, which would overwrite the retry label and enter
    // a stage unasked. Since OnCount touches only m_updateEnabled, closing the blessing choice
    // does not start a countdown here either.
    view.m_isCount = false;
    host::UserLines::Say(std::string("on screen: corridor result: ") +
                         (retry ? "stage timed out" : "speed run failed") + " after " +
                         view.m_timeText->text);
}

void EndlessCorridorWinMediator::Close() {
    EndlessCorridorWinView* view = View();
    if (!view) return;
    // Cleared before hiding, so View() is empty at once and Show accepts the next result. The
    // local pointer still supplies the asset name.
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, true);
}

// The exit request is sent even if no panel is showing, in which case Close does nothing.
void EndlessCorridorWinMediator::Leave() {
    host::UserLines::Say("corridor: the player leaves the corridor");
    EndlessCorridorProxy::RequestExit();
    Close();
}

// The challenge goes out before the view is checked, so it does not depend on the panel. It uses
// the record's current mode and blessings, for the next stage and a retry alike.
void EndlessCorridorWinMediator::Go() {
    if (const EndlessCorridorProxy* corridor = Corridor()) corridor->RequestChallenge();
    EndlessCorridorWinView* view = View();
    if (!view) return;
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, true);
}

void EndlessCorridorWinMediator::Bless() {
    SendNotification(N::UI_SELECT_BLESSING_OPEN);
    // The mode is set to 1 whichever result is showing, so a challenge sent after the blessing
    // button uses that mode.
    if (EndlessCorridorProxy* corridor = Corridor()) corridor->m_endlessRorridorVo.m_type = 1;
    if (EndlessCorridorWinView* view = View()) {
        view->m_updateEnabled = false;
        // The pause also refills the countdown: stopped with 3 seconds left, it starts again from
        // 8 when OnCount resumes it.
        view->m_curTime = EndlessCorridorWinView::kCountSeconds;
    }
    m_isCount = true;
}
