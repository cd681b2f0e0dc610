/*
 * Turns the raid's notifications into filled windows, one mediator per window. Each Interests
 * table maps a show and a hide notification to methods; Show copies its argument into a lambda and
 * passes it to OpenWith, which runs it on the view after loading. Camp 1 is shadow and camp 2 is
 * windy throughout, and windows that depend on the player's side read it from
 * ActivityHundredProxy. Each fill ends by reporting the shown values as a line that starts with
 * "raid: ". The join camp banner opens on the System layer, the other windows on Game.
 */
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "features/battle/hundred/ActivityHundredProxy.h"
#include "features/battle/hundred/windows/ActivityHundredCampInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredJoinCampMediator.h"
#include "features/battle/hundred/windows/ActivityHundredMonsterInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRaidMatchMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRankInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredResultInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredWaveInfoMediator.h"
#include "features/battle/hundred/windows/HundredAwards.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
constexpr const char* kAtlas = "SpriteSheet/activity_hundred_ui";
// Only the title of the wave result takes its sprites from this atlas.
constexpr const char* kBattleAtlas = "SpriteSheet/battle_field_ui_02";

// When the sprite can't be loaded, one carrying just the atlas and the name is set instead, so the
// lines passed to Say can still read sprite.name. A null image is skipped.
void SetSprite(host::Image* image, const std::string& name, const char* atlas = kAtlas) {
    if (image) image->sprite = SpriteLoader::LoadSprite(atlas, name).value_or(host::Sprite{atlas, name});
}

// Sets the position relative to the parent and resets z to 0.
void Place(host::Image* image, float x, float y) {
    if (image) image->GetGameObject().GetTransform().SetLocalPosition({x, y, 0});
}

// Gives 0 when there is no proxy. The fills test for 1 and 2 only, so with 0 they leave the
// camp-dependent widgets as they are.
std::int32_t ProxyCamp() {
    const ActivityHundredProxy* proxy = ActivityHundredProxy::Current();
    return proxy ? proxy->camp : 0;
}

// A negative value marks a time that was not reached and gives 未完成; 0 is still formatted as a
// time.
std::string Seconds(std::int32_t seconds) {
    return seconds < 0 ? "未完成" : KitLite::GetTimeFormatFS(seconds, false);
}

// The button's handler gets a weak pointer to the mediator's lifeline, so it doesn't keep that
// alive, and the mediator's destructor nulls the pointer inside it. A handler holding the
// mediator's plain address could outlast it.
template <class Mediator>
void BindClose(host::Button* button, Mediator& mediator) {
    BindClick(button, std::weak_ptr<Mediator*>(mediator.Lifeline()), &Mediator::Close);
}

void Say(const std::string& line) { host::UserLines::Say("raid: " + line); }

}  // namespace

// The camp info bar.

ActivityHundredCampInfoMediator::ActivityHundredCampInfoMediator()
    : HundredWindowMediator(NAME, CanvasLayerOption::Game) {}

// There are two hide notifications: the one ending in _1 closes the bar at once, the other only
// when its count-down has run out.
host::InterestTable<ActivityHundredCampInfoMediator> ActivityHundredCampInfoMediator::Interests() {
    using M = ActivityHundredCampInfoMediator;
    return {
        {N::SHOW_ACTIVITY_HUNDRED_CAMPINFO, &M::Show},
        {N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1, &M::Hide},
        {N::HIDE_ACTIVITY_HUNDRED_CAMPINFO, &M::HideIfOver},
    };
}

void ActivityHundredCampInfoMediator::Show(const ActivityHundredCampInfoVO& info) {
    // info is captured by value because the fill runs after an asynchronous load, when the
    // caller's record may be gone. The other Show methods copy their argument for the same reason.
    OpenWith([info](ActivityHundredCampInfoMediator&, ActivityHundredCampInfoView& view) {
        // The camp is read when the button is clicked, not when the bar is filled, so a camp that
        // changes in between is requested correctly.
        PointerClickListener::Bind(host::Handle<host::Button>(view.rankInfoButton), nullptr,
                                   [] { ActivityHundredProxy::requestBaiqiRankInfo(ProxyCamp()); });
        view.shadowScoreText->text = std::to_string(info.shadowScore);
        view.windyScoreText->text = std::to_string(info.windyScore);
        view.waveText->text = std::to_string(info.wave) + " / " + std::to_string(info.allWave);
        // Only the number is set here; the view's next Update turns it into text.
        view.leftTime(static_cast<float>(info.leftTime));
        Say("camp info: shadow " + view.shadowScoreText->text + ", windy " + view.windyScoreText->text +
            ", wave " + view.waveText->text + ", " + std::to_string(info.leftTime) + " s left");
    });
}

// Does nothing without an open view or while seconds remain. The count-down clamps to exactly 0,
// so the test holds from the frame it ends.
void ActivityHundredCampInfoMediator::HideIfOver() {
    if (const ActivityHundredCampInfoView* shown = view(); shown && shown->leftTime() <= 0) Close();
}

// The join camp banner.

ActivityHundredJoinCampMediator::ActivityHundredJoinCampMediator()
    : HundredWindowMediator(NAME, CanvasLayerOption::System) {}

// The hide notification is also sent by the view itself, once its display time has passed.
host::InterestTable<ActivityHundredJoinCampMediator> ActivityHundredJoinCampMediator::Interests() {
    using M = ActivityHundredJoinCampMediator;
    return {
        {N::SHOW_ACTIVITY_HUNDRED_JOINCAMP, &M::Show},
        {N::HIDE_ACTIVITY_HUNDRED_JOINCAMP, &M::Hide},
    };
}

void ActivityHundredJoinCampMediator::Show(std::int32_t camp) {
    OpenWith([camp](ActivityHundredJoinCampMediator&, ActivityHundredJoinCampView& view) {
        // For a camp other than 1 or 2 both images keep the sprites they have.
        if (camp == 1) {
            SetSprite(view.campIcon, "shadow_icon");
            SetSprite(view.campName, "shadow_camp");
        } else if (camp == 2) {
            SetSprite(view.campIcon, "windy_icon");
            SetSprite(view.campName, "windy_camp");
        }
        Say("join camp: " + std::to_string(camp) + " " + view.campName->sprite.name);
    });
}

// The monster progress bar.

ActivityHundredMonsterInfoMediator::ActivityHundredMonsterInfoMediator()
    : HundredWindowMediator(NAME, CanvasLayerOption::Game) {}

host::InterestTable<ActivityHundredMonsterInfoMediator> ActivityHundredMonsterInfoMediator::Interests() {
    using M = ActivityHundredMonsterInfoMediator;
    return {
        {N::SHOW_ACTIVITY_HUNDRED_MONSTERINFO, &M::Show},
        {N::HIDE_ACTIVITY_HUNDRED_MONSTERINFO, &M::Hide},
    };
}

void ActivityHundredMonsterInfoMediator::Show(const ActivityHundredRaidMonsterInfoVO& info) {
    // Both sides are written in one pass: with myWave 3, myMonsterNum 12 and myAllMonsterNum 40
    // the left-hand texts become 己方(第3波) and 12/40.
    OpenWith([info](ActivityHundredMonsterInfoMediator&, ActivityHundredMonsterInfoView& view) {
        // Restarts the count-down on each show, also when the window is already open.
        view.leftTime(static_cast<float>(info.leftTime));
        view.myWaveText->text = "己方(第" + std::to_string(info.myWave) + "波)";
        view.myMonsterNumText->text =
            std::to_string(info.myMonsterNum) + "/" + std::to_string(info.myAllMonsterNum);
        view.opppositeWaveText->text = "敌方(第" + std::to_string(info.opppositeWave) + "波)";
        view.oppositeMonsterNumText->text =
            std::to_string(info.oppositeMonsterNum) + "/" + std::to_string(info.oppositeAllMonsterNumve);
        Say("monsters: " + view.myWaveText->text + " " + view.myMonsterNumText->text + ", " +
            view.opppositeWaveText->text + " " + view.oppositeMonsterNumText->text);
    });
}

// The raid match banner.

ActivityHundredRaidMatchMediator::ActivityHundredRaidMatchMediator()
    : HundredWindowMediator(NAME, CanvasLayerOption::Game) {}

host::InterestTable<ActivityHundredRaidMatchMediator> ActivityHundredRaidMatchMediator::Interests() {
    using M = ActivityHundredRaidMatchMediator;
    return {
        {N::SHOW_ACTIVITY_HUNDRED_RAIDMATCH, &M::Show},
        {N::HIDE_ACTIVITY_HUNDRED_RAIDMATCH, &M::Hide},
    };
}

void ActivityHundredRaidMatchMediator::Show(const ActivityHundredRaidMatchVO& match) {
    OpenWith([match](ActivityHundredRaidMatchMediator&, ActivityHundredRaidMatchView& view) {
        // Has to come first: until the slots are bound their pointers are null, and the loop below
        // would skip SetActive but still write through head and name.
        view.BindSlots();
        std::string names;
        // Used for both camps. With 3 members slots 0 to 2 are shown and 3 and 4 hidden; with 7
        // members the last two have no slot and are left out.
        const auto fill = [&names](auto& slots, const std::vector<ActivityHundredRankVO>& members) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                const bool shown = i < members.size();
                // Set in both directions, so a slot hidden by an earlier fill comes back when the
                // list is longer.
                if (slots[i].slot) slots[i].slot->SetActive(shown);
                if (!shown) continue;
                // Without a portrait for the clan the slot keeps its current sprite.
                if (auto head = KitLite::GetHeadImgage(members[i].clan, 1)) slots[i].head->sprite = *head;
                // Names are player text, so they are escaped before being set as markup; a tag
                // typed into a name is then shown as plain characters.
                slots[i].name->SetMarkup(host::Markup::Escape(members[i].name));
                names += (names.empty() ? "" : " ") + slots[i].name->text;
            }
        };
        fill(view.shadowHeadList, match.shawodMatchList);
        // Added between the two fills, so two members against two read as "A B vs C D".
        names += " vs";
        fill(view.windyHeadList, match.windyMatchList);
        Say("match: " + names);
    });
}

// The rank list.

ActivityHundredRankInfoMediator::ActivityHundredRankInfoMediator()
    : HundredWindowMediator(NAME, CanvasLayerOption::Game) {}

host::InterestTable<ActivityHundredRankInfoMediator> ActivityHundredRankInfoMediator::Interests() {
    using M = ActivityHundredRankInfoMediator;
    return {
        {N::SHOW_ACTIVITY_HUNDRED_RANKINFO, &M::Show},
        {N::HIDE_ACTIVITY_HUNDRED_RANKINFO, &M::Hide},
    };
}

void ActivityHundredRankInfoMediator::Show(const ActivityHundredRankInfoVO& info) {
    OpenWith([info](ActivityHundredRankInfoMediator& mediator, ActivityHundredRankInfoView& view) {
        // Must precede ranks.Fill, which writes through the bound pointers without checking them.
        // Repeated calls on the same view do nothing.
        view.ranks.Bind(view);
        BindClose(view.closeButton, mediator);
        const ActivityHundredProxy* proxy = ActivityHundredProxy::Current();
        // The wave comes from the proxy, not from info; without a proxy the text stays as it is.
        if (proxy) view.waveText->text = std::to_string(proxy->wave) + "/" + std::to_string(proxy->allWave);
        const std::int32_t camp = ProxyCamp();
        // Moves the one marker to the player's camp: shadow is at x -160, windy at 160.
        if (camp == 1) Place(view.campLight, -160, -25);
        if (camp == 2) Place(view.campLight, 160, -25);
        view.shadowScoreText->text = std::to_string(info.shdowScore);
        view.windyScoreText->text = std::to_string(info.windyScore);
        view.myScoreText->text = std::to_string(info.myScore);
        view.ranks.Fill(info.shadowScoreRankList, info.windyScoreRankList);
        // The numbers in brackets are the full list lengths, which can be larger than the 5 slots
        // shown per camp.
        Say("ranking: shadow " + view.shadowScoreText->text + " (" +
            std::to_string(info.shadowScoreRankList.size()) + "), windy " + view.windyScoreText->text + " (" +
            std::to_string(info.windyScoreRankList.size()) + "), mine " + view.myScoreText->text);
    });
}

// The final result.

ActivityHundredResultInfoMediator::ActivityHundredResultInfoMediator()
    : HundredWindowMediator(NAME, CanvasLayerOption::Game) {}

host::InterestTable<ActivityHundredResultInfoMediator> ActivityHundredResultInfoMediator::Interests() {
    using M = ActivityHundredResultInfoMediator;
    return {
        {N::SHOW_ACTIVITY_HUNDRED_RESULTINFO, &M::Show},
        {N::HIDE_ACTIVITY_HUNDRED_RESULTINFO, &M::Hide},
    };
}

void ActivityHundredResultInfoMediator::Show(const ActivityHundredRankInfoVO& info) {
    OpenWith([info](ActivityHundredResultInfoMediator& mediator, ActivityHundredResultInfoView& view) {
        // As in the ranking window, the slots have to be bound before they are filled.
        view.ranks.Bind(view);
        BindClose(view.closeButton, mediator);
        const std::int32_t camp = ProxyCamp();
        // Each branch lights the player's camp, greys the other and judges the result from the
        // player's side. With shadow 120 and windy 90, camp 2 sees the lost image and camp 1 the
        // win image.
        if (camp == 2) {
            SetSprite(view.shadowResultCamp, "result_camp_grey");
            SetSprite(view.windyResultCamp, "result_camp_light");
            Place(view.campLight, 160, 0);
            // Lost needs a strictly lower score, so on equal scores both camps see the win image.
            SetSprite(view.resultImg,
                      info.windyScore < info.shdowScore ? "result_info_lost" : "result_info_win");
        } else if (camp == 1) {
            SetSprite(view.shadowResultCamp, "result_camp_light");
            SetSprite(view.windyResultCamp, "result_camp_grey");
            Place(view.campLight, -160, 0);
            SetSprite(view.resultImg,
                      info.shdowScore < info.windyScore ? "result_info_lost" : "result_info_win");
        }
        view.shadowScoreText->text = std::to_string(info.shdowScore);
        view.windyScoreText->text = std::to_string(info.windyScore);
        view.myScoreText->text = std::to_string(info.myScore);
        view.ranks.Fill(info.shadowScoreRankList, info.windyScoreRankList);
        HundredAwards::Fill(view.awardList->GetGameObject(), info.award);
        // The award count is read from the list after Fill, so it gives the cells really made and
        // not the entries in the text.
        Say("result: " + view.resultImg->sprite.name + ", shadow " + view.shadowScoreText->text + ", windy " +
            view.windyScoreText->text + ", mine " + view.myScoreText->text + ", " +
            std::to_string(view.awardList->GetGameObject().ChildCount()) + " awards");
    });
}

// The wave result.

ActivityHundredWaveInfoMediator::ActivityHundredWaveInfoMediator()
    : HundredWindowMediator(NAME, CanvasLayerOption::Game) {}

host::InterestTable<ActivityHundredWaveInfoMediator> ActivityHundredWaveInfoMediator::Interests() {
    using M = ActivityHundredWaveInfoMediator;
    return {
        {N::SHOW_ACTIVITY_HUNDRED_WAVEINFO, &M::Show},
        {N::HIDE_ACTIVITY_HUNDRED_WAVEINFO, &M::Hide},
    };
}

void ActivityHundredWaveInfoMediator::Show(const ActivityHundredWaveInfoVO& info) {
    OpenWith([info](ActivityHundredWaveInfoMediator& mediator, ActivityHundredWaveInfoView& view) {
        BindClose(view.closeButton, mediator);
        if (info.success == 1) {
            SetSprite(view.title, "bai", kBattleAtlas);
            view.waveText->GetGameObject().SetActive(false);
        } else if (info.success == 0) {
            SetSprite(view.title, "win", kBattleAtlas);
        }
        // finish picks the flag independently of success, which picks the title; a value other
        // than 0 or 1 leaves the flag unchanged.
        if (info.finish == 0) SetSprite(view.flag, "result_lost");
        if (info.finish == 1) SetSprite(view.flag, "result_win");
        view.waveText->text = "第" + std::to_string(info.myWave) + "关";
        // Both sides are measured against the same allWave: waves 3 and 4 out of 10 give "3/10"
        // and "4/10".
        const std::string mine = std::to_string(info.myWave) + "/" + std::to_string(info.allWave);
        const std::string theirs = std::to_string(info.oppositeWave) + "/" + std::to_string(info.allWave);
        const std::int32_t camp = ProxyCamp();
        // Puts the record's "my" values into the player's own column and the opponent's into the
        // other, so the two branches must stay mirror images. With neither camp, both columns keep
        // their old texts.
        if (camp == 2) {
            Place(view.campLight, 230, 45);
            view.windyTimeText->text = Seconds(info.myTime);
            view.windyWaveText->text = mine;
            view.shadowTimeText->text = Seconds(info.oppositeTime);
            view.shadowWaveText->text = theirs;
        } else if (camp == 1) {
            Place(view.campLight, 15, 45);
            view.shadowTimeText->text = Seconds(info.myTime);
            view.shadowWaveText->text = mine;
            view.windyTimeText->text = Seconds(info.oppositeTime);
            view.windyWaveText->text = theirs;
        }
        view.awardScoreText->text = std::to_string(info.score);
        // Replaces the cells of an earlier fill; an empty award text just clears the list.
        HundredAwards::Fill(view.awardList->GetGameObject(), info.award);
        Say("wave: " + view.title->sprite.name + " " + view.flag->sprite.name + ", " + view.waveText->text +
            ", shadow " + view.shadowTimeText->text + " " + view.shadowWaveText->text + ", windy " +
            view.windyTimeText->text + " " + view.windyWaveText->text + ", score " +
            view.awardScoreText->text);
    });
}
