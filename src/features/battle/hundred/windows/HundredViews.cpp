/*
 * Gives the windows their behaviour over time and builds their repeated parts. Three views run a
 * count-down in Update on seconds that are stored in the view, while the join camp banner waits
 * once and then asks to be hidden. The slot binders look up numbered widgets once per view and
 * have to run before the matching fill. The award list is torn down and rebuilt from its text on
 * each fill.
 */
#include <cmath>
#include <string>

#include "base/log/DebugUtil.h"
#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/battle/hundred/windows/ActivityHundredCampInfoView.h"
#include "features/battle/hundred/windows/ActivityHundredJoinCampView.h"
#include "features/battle/hundred/windows/ActivityHundredMonsterInfoView.h"
#include "features/battle/hundred/windows/ActivityHundredRaidMatchView.h"
#include "features/battle/hundred/windows/HundredAwards.h"
#include "features/battle/hundred/windows/HundredRankSlots.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

// One frame of a window's count-down: it runs down to 0 and stays there; it closes nothing.
void CountDown(float& leftTime, host::Text* text) {
    // Also keeps the text from being rewritten each frame after the end. A count-down set to 0
    // from the start never writes its text.
    if (leftTime <= 0) return;
    const host::Engine* engine = host::Engine::Current();
    // Without a running engine no time passes and the value stays put.
    leftTime -= engine ? static_cast<float>(engine->Time().deltaTime) : 0.0f;
    // The last frame usually oversteps, so the value is set back to exactly 0 before it is shown.
    if (leftTime < 0) leftTime = 0;
    // Rounded to the nearest second: 10.6 shows as 11 and 10.4 as 10, so 0 appears while up to
    // half a second is left.
    if (text) text->text = KitLite::GetTimeFormatFS(static_cast<std::int32_t>(std::lround(leftTime)), false);
}

}  // namespace

void ActivityHundredCampInfoView::Update() {
    BaseUIView::Update();
    CountDown(leftTime_, leftTimeText);
}

void ActivityHundredMonsterInfoView::Update() {
    BaseUIView::Update();
    CountDown(leftTime_, leftTimeText);
}

void ActivityHundredRaidMatchView::Update() {
    BaseUIView::Update();
    CountDown(leftTime_, leftTimeText);
}

// The wait belongs to the view's start, not to the mediator's Show.
void ActivityHundredJoinCampView::Start() {
    BaseUIView::Start();
    StartCoroutine(CloseLater());
}

host::Task ActivityHundredJoinCampView::CloseLater() {
    co_await host::WaitForSeconds{kShownSeconds};
    // Goes through the notification instead of destroying the screen here, so that the mediator's
    // Close also drops its handle to the view.
    NotifyFacade(NotificationConstant::HIDE_ACTIVITY_HUNDRED_JOINCAMP);
}

void ActivityHundredRaidMatchView::BindSlots() {
    DeclareWidgets();
    // The first slot serves as the mark that binding has been done; it is null only before the
    // first pass.
    if (shadowHeadList[0].slot) return;
    const auto bind = [this](std::array<HeadSlot, kHeadSlots>& list, const std::string& side) {
        for (std::size_t i = 0; i < kHeadSlots; ++i) {
            const std::string slot = side + "/Head" + std::to_string(i);
            list[i].head = &DeclareWidget<host::Image>(slot + "/Head");
            list[i].name = &DeclareWidget<host::Text>(slot + "/NameText");
            // The slot object is reached as the parent of "Head", so switching it off hides
            // portrait and name together.
            list[i].slot = list[i].head->GetGameObject().Parent();
        }
    };
    bind(shadowHeadList, "ShadowHeads");
    bind(windyHeadList, "WindyHeads");
}

void HundredRankSlots::Bind(BaseUIView& view) {
    // The guard lets the lookup through once, although the mediators call Bind on every show.
    if (!bound_.First()) return;
    for (std::size_t i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i);
        shadowNameList[i] = &view.DeclareWidget<host::Text>("ShadowRank/Name" + n);
        shadowScoreList[i] = &view.DeclareWidget<host::Text>("ShadowRank/Score" + n);
        windyNameList[i] = &view.DeclareWidget<host::Text>("WindyRank/Name" + n);
        windyScoreList[i] = &view.DeclareWidget<host::Text>("WindyRank/Score" + n);
    }
}

void HundredRankSlots::Fill(const std::vector<ActivityHundredRankVO>& shadow,
                            const std::vector<ActivityHundredRankVO>& windy) {
    const auto fill = [](std::array<host::Text*, kSlots>& names, std::array<host::Text*, kSlots>& scores,
                         const std::vector<ActivityHundredRankVO>& list) {
        // Runs over the slots and not the list: 3 entries hide slots 3 and 4, and entries from the
        // sixth on are dropped.
        for (std::size_t i = 0; i < kSlots; ++i) {
            const bool shown = i < list.size();
            names[i]->GetGameObject().SetActive(shown);
            scores[i]->GetGameObject().SetActive(shown);
            if (!shown) continue;
            // Escaped so that a player's name can't act as markup.
            names[i]->SetMarkup(host::Markup::Escape(list[i].name));
            scores[i]->text = std::to_string(list[i].score);
        }
    };
    fill(shadowNameList, shadowScoreList, shadow);
    fill(windyNameList, windyScoreList, windy);
}

// Children are removed with DestroyImmediate because the loop waits for ChildCount to fall; a
// destroy put off to the end of the frame would never let it finish.
void HundredAwards::Fill(host::GameObject& list, const std::string& award) {
    while (list.ChildCount() > 0) host::Engine::DestroyImmediate(list.GetChild(list.ChildCount() - 1));
    // Checked after the clearing, so a window without awards doesn't keep the cells of the one
    // before.
    if (award.empty()) return;
    // Each entry is judged alone: in "1001|5,x|2" the first gives a cell with count 5 if item 1001
    // has a row, and the second is logged and skipped.
    for (const std::string& entry : StringUtil::Split(award, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        // The size test comes first, so parts[0] and parts[1] are read only when there are exactly
        // two.
        const std::optional<std::int32_t> itemId =
            parts.size() == 2 ? StringUtil::TryParseInt(parts[0]) : std::nullopt;
        const std::optional<std::int32_t> count =
            parts.size() == 2 ? StringUtil::TryParseInt(parts[1]) : std::nullopt;
        const NewItemPo* row =
            itemId ? StaticDataManager::Instance().GetStaticData<NewItemPo>(*itemId) : nullptr;
        if (!itemId || !count || !row) {
            DebugUtil::log("百器神诀: an award entry that shows no item: \"" + entry + "\"",
                           DebugUtil::WARNING);
            continue;
        }
        ItemCellView* cell = ItemCellView::Create({}, &list);
        // Ends the whole list, unlike a bad entry, which only skips itself.
        if (!cell) return;
        cell->UpdateItemCellView(*itemId);
        cell->setCount(*count);
        // Set after UpdateItemCellView, so the row's bigIcon is the last sprite written here.
        if (host::Image* icon = cell->imgItemIcon.Get())
            icon->sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", row->bigIcon)
                               .value_or(host::Sprite{"SpriteSheet/icon", row->bigIcon});
    }
}
