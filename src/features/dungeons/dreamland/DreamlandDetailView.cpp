/*
 * Fills and runs the detail panel of one dreamland challenge. Open builds the parts on first use,
 * copies the record's per-difficulty lists and turns on the hardest toggle shown, whose listener
 * goes through SelectDifficulty to set the current dungeon, target and rewards. The two entry
 * buttons later act on that stored selection. The role's level is compared with m_needLevel both
 * when the panel is filled and again at a tap on either entry button.
 */
#include "features/dungeons/dreamland/DreamlandDetailView.h"

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/dreamland/ArmoryPo.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "features/dungeons/dreamland/DreamlandRecords.h"
#include "features/team/platform/TeamPlatPanel.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"

namespace {

constexpr const char* kLockAtlas = "SpriteSheet/activity_school_challenge";
constexpr const char* kLockSprite = "bigLock";
constexpr const char* kLevelTooLow = "当前等级不足";
constexpr const char* kDifficultyNames[] = {"easy", "normal", "hell"};

// Without a role the level counts as 0, so a challenge with a positive needed level is locked.
std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

}  // namespace

void DreamlandDetailView::Init() {
    // Open comes through here on each call; without this guard the toggles and buttons would
    // gather a further set of listeners each time.
    if (inited_) return;
    inited_ = true;
    host::GameObject& detail = GetGameObject();
    Title = &RowWidget<host::Text>(detail, "TitleBG/Title", "Text");
    Description = &RowWidget<host::Text>(detail, "Description", "Text");
    Close = &RowWidget<host::Button>(detail, "TitleBG/CommonTitle/BtnClose/Close", "Button");
    const auto lock = SpriteLoader::LoadSprite(kLockAtlas, kLockSprite);
    for (std::int32_t k = 0; k < kDifficulties; ++k) {
        const std::string toggle = "toggleGroup/btn" + std::to_string(k + 1);
        const std::size_t at = static_cast<std::size_t>(k);
        toggles[at] = &RowWidget<host::Toggle>(detail, toggle, "Toggle");
        locks[at] = &RowWidget<host::Image>(detail, toggle + "/Image", "Image");
        if (lock) locks[at]->sprite = *lock;
        fights[at] = &RowWidget<host::Text>(detail, toggle + "/Text_Fight", "Text");
        fgs[at] = &RowWidget<host::Image>(detail, toggle + "/fg", "Image").GetGameObject();
        const std::string frame = "DropReward/Image" + std::to_string(k + 1);
        frames[at] = &RowWidget<host::Image>(detail, frame, "Image");
        icons[at] = &RowWidget<host::Image>(detail, frame + "/Image", "Image");
        // The icon needs a button for the click bound below, and one is added only where the asset
        // brings none.
        if (!icons[at]->GetGameObject().GetComponent<host::Button>())
            host::Template::AddWidget(icons[at]->GetGameObject(), "Button");
        // Only the toggle that goes on selects; the one going off is ignored, so a change of
        // difficulty is handled once.
        toggles[at]->onValueChanged.AddListener([this, k](bool on) {
            if (on) SelectDifficulty(k);
        });
        BindClick(icons[at]->GetGameObject().GetComponent<host::Button>(),
                  host::Handle<DreamlandDetailView>(this), [k](DreamlandDetailView& view) {
                      // The id is read at the time of the click, not captured here, because the
                      // same icon shows another item after a change of difficulty.
                      const std::int32_t id = k == 0 ? view.m_id1 : k == 1 ? view.m_id2 : view.m_id3;
                      if (view.onItemClick) view.onItemClick(id);
                  });
    }
    TeamPlatform = &RowWidget<host::Button>(detail, "Bottom/TeamPlatform", "Button");
    Enter = &RowWidget<host::Button>(detail, "Bottom/Enter", "Button");
    const host::Handle<DreamlandDetailView> self(this);
    BindClick(Close, self, &DreamlandDetailView::Hide);
    BindClick(TeamPlatform, self, &DreamlandDetailView::OnTeamPlatform);
    BindClick(Enter, self, &DreamlandDetailView::OnEnter);
}

void DreamlandDetailView::Open(const ArmoryPo& row, const DreamlandOfHeavenlyHostVO& record) {
    Init();
    GetGameObject().SetActive(true);
    Title->text = row.name;
    Description->text = row.description;
    m_needLevel = row.needLevel;
    // The second and third toggles start hidden and the loop shows one per dungeon id: two ids
    // show the first two and leave the third hidden. Ids past the third get no toggle.
    toggles[1]->GetGameObject().SetActive(false);
    toggles[2]->GetGameObject().SetActive(false);
    for (std::size_t k = 0; k < record.m_dungeonIdList.size() && k < toggles.size(); ++k)
        toggles[k]->GetGameObject().SetActive(true);
    m_dungeonIdList = record.m_dungeonIdList;
    m_rewardList = record.m_dropRewardList;
    m_targetIdList.clear();
    // A target that is no number is stored as 0 rather than dropped, which keeps the later targets
    // at the index of their difficulty.
    for (const std::string& target : record.m_target)
        m_targetIdList.push_back(StringUtil::TryParseInt(target).value_or(0));
    const std::int32_t shown = ShownDifficulties();
    // Turned off silently so that no selection runs for them, and so that turning one on below is
    // a real change even if it was on from the last opening.
    for (host::Toggle* toggle : toggles) toggle->SetIsOnWithoutNotify(false);
    // Three shown toggles select index 2, one selects index 0; with none shown nothing is
    // selected.
    if (shown > 0) toggles[static_cast<std::size_t>(shown - 1)]->SetIsOn(true);
    // Must follow the selection, which writes the recommended power that a locked challenge has to
    // clear again.
    ApplyLevelLock();
    std::string said =
        "on screen: the dreamland detail of " + row.name + ", " + std::to_string(shown) + " difficulties";
    if (shown > 0) {
        said += ", " + std::string(kDifficultyNames[shown - 1]) + " selected";
        // Read after the lock was applied, so a locked challenge reports no power.
        const std::string& fight = fights[static_cast<std::size_t>(shown - 1)]->text;
        if (!fight.empty()) said += ", " + fight;
    }
    if (RoleLevel() < m_needLevel) said += ", locked below level " + std::to_string(m_needLevel);
    host::UserLines::Say(said);
}

// The count serves as an index in Open, which works because the toggles are shown from the front
// without gaps.
std::int32_t DreamlandDetailView::ShownDifficulties() const {
    std::int32_t shown = 0;
    for (host::Toggle* toggle : toggles) {
        if (!toggle->GetGameObject().ActiveSelf()) break;
        ++shown;
    }
    return shown;
}

void DreamlandDetailView::SelectDifficulty(std::int32_t k) {
    const std::size_t at = static_cast<std::size_t>(k);
    if (at < m_rewardList.size()) ShowRewards(m_rewardList[at]);
    // An index past the end of a list gives 0 for the dungeon or target instead of keeping the
    // previous difficulty's value.
    m_dungeonId = at < m_dungeonIdList.size() ? m_dungeonIdList[at] : 0;
    m_targetId = at < m_targetIdList.size() ? m_targetIdList[at] : 0;
    // Only the selected difficulty shows its power, so the texts are emptied first; if the dungeon
    // has no row they stay empty.
    for (host::Text* fight : fights) fight->text.clear();
    if (const DungeonPo* row = MainDungeonProxy::GetDungeonPoByID(m_dungeonId))
        fights[at]->SetMarkup(host::Markup::Own("推荐战力:<color=#0b49a4>" +
                                                std::to_string(row->recommendFightValue) + "</color>"));
}

void DreamlandDetailView::ShowRewards(const std::string& rewards) {
    const std::vector<std::string> ids = StringUtil::Split(rewards, '|');
    // Starts as zeros, so places the list does not fill end with item id 0. The text "11|x|13"
    // gives 11, 0 and 13, and a fourth id would be ignored.
    std::array<std::int32_t, kDifficulties> shown{};
    for (std::size_t n = 0; n < ids.size() && n < frames.size(); ++n) {
        shown[n] = StringUtil::TryParseInt(ids[n]).value_or(0);
        const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(shown[n]);
        // An unknown item keeps its id for the click but leaves the frame and icon sprites as they
        // are.
        if (!item) continue;
        if (auto frame = item->GetQualityIconSprite()) frames[n]->sprite = *frame;
        if (auto icon = item->GetItemIcon()) icons[n]->sprite = *icon;
    }
    m_id1 = shown[0];
    m_id2 = shown[1];
    m_id3 = shown[2];
}

void DreamlandDetailView::ApplyLevelLock() {
    // The needed level itself is enough: with 40 needed, level 39 is locked and level 40 is not.
    const bool locked = RoleLevel() < m_needLevel;
    for (std::size_t k = 0; k < toggles.size(); ++k) {
        toggles[k]->interactable = !locked;
        fgs[k]->SetActive(!locked);
        locks[k]->GetGameObject().SetActive(locked);
        if (locked) fights[k]->text.clear();
    }
}

void DreamlandDetailView::Hide() { GetGameObject().SetActive(false); }

void DreamlandDetailView::OnTeamPlatform() {
    // The lock disables the toggles but not this button, so the level is checked here too.
    if (RoleLevel() < m_needLevel) {
        PopTips::ShowPopTips(kLevelTooLow);
        return;
    }
    // The detail, the dreamland menu and the activity hall are told to close before the team
    // platform opens.
    Hide();
    NotifyFacade(NotificationConstant::UI_DREAMLAND_CLOSE);
    NotifyFacade(NotificationConstant::UI_ACTIVITYHALLVIEW_CLOSE);
    host::UserLines::Say("dreamland: the team platform opens for target " + std::to_string(m_targetId));
    TeamPlatPanel::QuickTeamAction(m_targetId);
}

void DreamlandDetailView::OnEnter() {
    // The conditions are tested in the order level, team, captain, head count; the first that
    // fails shows its tip and leaves the panel open with nothing sent.
    if (RoleLevel() < m_needLevel) return PopTips::ShowPopTips(kLevelTooLow);
    MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    if (!dungeons || !dungeons->IsTeam()) return PopTips::ShowPopTips("当前没有队伍");
    if (!dungeons->IsTeamCaptain()) return PopTips::ShowPopTips("你不是队长，无法开启副本");
    // The needed head count is asked for at the tap, and a team of exactly that size may enter.
    const auto& players = DungeonSeams::Instance().activityPlayerCount;
    const std::int32_t needed = players(DreamlandProxy::kDreamlandActivity);
    if (dungeons->GetTeamPeopleNumber() < needed) return PopTips::ShowPopTips("人数不足三人");
    Hide();
    NotifyFacade(NotificationConstant::UI_DREAMLAND_CLOSE);
    host::UserLines::Say("dreamland: the captain asks the team into dungeon " + std::to_string(m_dungeonId));
    // Sends the dungeon of the difficulty selected last, which SelectDifficulty stored.
    dungeons->TeamEnterRaidApply(dungeons->GetTeamID(), m_dungeonId);
}
