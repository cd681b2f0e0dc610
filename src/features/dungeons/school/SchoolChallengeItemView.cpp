/*
 * Shows one opponent of the school challenge and starts the fight when its button is pressed. Bind
 * picks the kind of row and wires the clicks, SetItem fills in the opponent and stores the
 * dungeon, and SetFace decides whether the challenge side can be seen. GoToFight then uses the
 * stored dungeon and the shown name.
 */
#include "features/dungeons/school/SchoolChallengeItemView.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/DungeonInfoVO.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/school/SchoolChallengeProxy.h"
#include "features/dungeons/school/SchoolChallengeVO.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

struct ClanLook {
    const char* job;
    const char* head;
};

// School icon (sheet common_ui) and head (sheet main_ui) of schools 1 to 6.
ClanLook ClanLookOf(std::int32_t clan) {
    switch (clan) {
        case 1:
            return {"attrSmallIcon2", "new_head_xueshan"};
        case 2:
            return {"attrSmallIcon3", "new_head_emei"};
        case 3:
            return {"attrSmallIcon1", "new_head_shaolin"};
        case 4:
            return {"attrSmallIcon1", "new_head_shaolin"};
        case 5:
            return {"attrSmallIcon2", "new_head_emei"};
        case 6:
            return {"attrSmallIcon3", "new_head_wudu"};
        default:
            return {"", ""};
    }
}

// Pads but never cuts: 5 gives "05", 12 gives "12" and 125 gives "125".
std::string TwoDigits(std::int32_t value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string SchoolChallengeItemView::TimeText(std::int32_t seconds) {
    // 3725 seconds gives "62:05", as hours are not split off.
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

void SchoolChallengeItemView::Bind(bool profession) {
    if (Bound()) return;
    // Must be set before DeclaredCell::Bind(), since OnBound reads it to decide on the reward. A
    // later call with another value changes nothing, because of the return above.
    profession_ = profession;
    DeclaredCell::Bind();
}

void SchoolChallengeItemView::OnBound() {
    BindClick(btn_challenge, host::Handle<SchoolChallengeItemView>(this),
              &SchoolChallengeItemView::GoToFight);
    // The reward's paths are declared here and not in Widgets(), so only the grand master's row
    // needs them in its asset; in other rows btn_reward and img_rewardItem stay null.
    if (!profession_) return;
    btn_reward = &DeclareWidget<host::Button>("NotChallenge/Down/Reward");
    img_rewardItem = &DeclareWidget<host::Image>("NotChallenge/Down/Reward/Item");
    RoleSeams::Instance().UpdateItemCellView2(btn_reward->GetGameObject(), kRewardItem, 1, false);
    BindClick(btn_reward, host::Handle<SchoolChallengeItemView>(this),
              [](SchoolChallengeItemView&) { DungeonSeams::Instance().showItemTip(kRewardItem); });
}

void SchoolChallengeItemView::SetFace(bool challenge) {
    // The challenge button sits under this object, so hiding the face also takes GoToFight out of
    // the player's reach.
    canChallenge->SetActive(challenge);
    notChallenge->SetActive(!challenge);
}

void SchoolChallengeItemView::SetItem(const ChallengeRoleInfo& role) {
    // Another player's name: no markup of theirs reaches the rich text.
    txt_name->SetMarkup(host::Markup::Escape(role.name));
    // Kept for GoToFight, which sends it as the dungeon to enter; it is 0 until an opponent is
    // set.
    raidId = role.raidId;
    SetTime(role.finishTime);
    // A finish time of 0 counts as not beaten yet: the label offers a first challenge and SetTime
    // shows "--:--". Any other value offers another try.
    txt_challenge->text = role.finishTime != 0 ? "再次挑战" : "挑战";
    const ClanLook look = ClanLookOf(role.clan);
    img_job->sprite = screen_parts::Sprite("common_ui", look.job);
    img_head->sprite = screen_parts::Sprite("main_ui", look.head);
}

void SchoolChallengeItemView::SetTime(std::int32_t seconds) {
    txt_time->text = seconds != 0 ? TimeText(seconds) : "--:--";
}

void SchoolChallengeItemView::SetTime(const std::string& text) { txt_time->text = text; }

void SchoolChallengeItemView::GoToFight() {
    // The challenge screen and the activity hall are told to close before the dungeon entry is
    // asked for at the end.
    NotifyFacade(N::UI_ACTIVITY_SCHOOL_CHALLENGE_CLOSE);
    NotifyFacade(N::UI_ACTIVITYHALLVIEW_CLOSE);
    // Leaves the opponent's name in the proxy; without a proxy the fight is still requested.
    if (SchoolChallengeProxy* school = SchoolChallengeProxy::Current())
        school->m_currentName = txt_name->text;
    host::UserLines::Say("school challenge: the player challenges " + txt_name->text);
    DungeonInfoVO info;
    info.dungeonId = raidId;
    info.type = 0;
    info.taskId = 0;
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, info);
}
