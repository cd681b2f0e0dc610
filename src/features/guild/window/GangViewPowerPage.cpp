// The rights and appointment panels of the guild window: the leader edits which rights each
// position holds, and a member with the appointing right gives another member a position or the
// leader hands his leadership over.

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/GuildPowerPo.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangMemberInfo.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "features/guild/window/GangViewText.h"
#include "features/guild/window/GangZhiWeiInfo.h"
#include "host/log/UserLines.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"

namespace {
using gang_text::Key;
using gang_text::Show;

// The rights panel's tabs, in order.
constexpr std::array<std::int32_t, GangView::kPowerPages> kPowerPositions{GangProxy::kLeader, 40, 30, 20, 10};
constexpr const char* kCheckAtlas = "common_ui";

bool Holds(const std::vector<std::int32_t>& list, std::int32_t right) {
    return std::find(list.begin(), list.end(), right) != list.end();
}
// The index is signed so that a right number of 0, which becomes -1 after the subtraction, gives
// null. The sign is tested before the cast, since -1 cast to size_t would be a huge value.
host::Image* At(const std::vector<host::Handle<host::Image>>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index].Get() : nullptr;
}
}  // namespace

// The panel starts on the viewer's own position and is filled before it is shown. SayPowers comes
// last because it reads the ticks that SelectPowerPage has set.
void GangViewMediator::OpenPowerSetting() {
    GangView* view = viewUI();
    if (!view) return;
    if (const std::shared_ptr<GangMemberVO> self = SelfMember()) SelectPowerPage(self->position);
    Show(view->gb_powerSetting, true);
    SayPowers();
}

// Loads one position's rights into the checks and into gangPowerList, the working copy that clicks
// edit and ClosePowerSetting sends. Changing tabs starts that copy afresh, so ticks changed on the
// previous tab are not carried over.
void GangViewMediator::SelectPowerPage(std::int32_t position) {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang) return;
    // Has to come before the loop, because SetPowerState only ever adds to the list; rights left
    // from the previous position would otherwise be sent for this one.
    gangPowerList.clear();
    curPowerPosition = position;
    for (std::size_t i = 0; i < kPowerPositions.size(); ++i)
        Show(At(view->powerPageBtnSelectedList, static_cast<std::int32_t>(i)),
             kPowerPositions[i] == position);
    const std::vector<std::int32_t>* rights = gang->gangVO ? gang->gangVO->RightsOf(position) : nullptr;
    const GuildPowerPo* row = StaticDataManager::Instance().GetStaticData<GuildPowerPo>(position);
    if (!rights || !row) return;
    const std::shared_ptr<GangMemberVO> self = SelfMember();
    // Only the leader may edit, and even he not a right the table forbids or fixes for the
    // position. If right 3 is held and is in fixedPowerList, the call is SetPowerState(3, true,
    // false): ticked, but locked.
    const bool mayChange = self && self->position == GangProxy::kLeader;
    for (std::int32_t right = 1; right <= static_cast<std::int32_t>(GangView::kRights); ++right)
        SetPowerState(right, Holds(*rights, right),
                      mayChange && !Holds(row->forbidPowerList, right) && !Holds(row->fixedPowerList, right));
}

// Sets one check's list entry, button, box and tick together. Each widget is tested separately, so
// a missing image does not keep the others from being set.
void GangViewMediator::SetPowerState(std::int32_t index, bool isSelected, bool isCanOperation) {
    GangView* view = viewUI();
    if (!view || index < 1 || index > static_cast<std::int32_t>(GangView::kRights)) return;
    // Locked rights are put in the list as well as editable ones, so what is sent later is the
    // position's whole set and not just the changes.
    if (isSelected && !Holds(gangPowerList, index)) gangPowerList.push_back(index);
    if (host::Button* check = view->powerCheckBtns[index - 1]) check->interactable = isCanOperation;
    if (host::Image* box = At(view->powerCheckBtnList, index - 1)) {
        box->sprite = screen_parts::Sprite(kCheckAtlas, isCanOperation ? "check" : "check_an");
        box->raycastTarget = isCanOperation;
    }
    if (host::Image* tick = At(view->powerCheckBtnSelectedList, index - 1)) {
        Show(tick, isSelected);
        tick->sprite = screen_parts::Sprite(kCheckAtlas, isCanOperation ? "check_gou" : "check_gou_an");
    }
}

// Flips the tick and the list entry separately, so the two must agree beforehand, which
// SelectPowerPage sees to. With {1, 4} in the list, a click on 4 leaves {1}, and a second click
// gives {1, 4} again. New entries go to the end, so the order follows the clicks.
void GangViewMediator::SelectPowerButton(std::int32_t index) {
    GangView* view = viewUI();
    if (!view || index < 1 || index > static_cast<std::int32_t>(GangView::kRights)) return;
    if (host::Image* tick = At(view->powerCheckBtnSelectedList, index - 1))
        Show(tick, !gang_text::Shown(tick));
    const auto held = std::find(gangPowerList.begin(), gangPowerList.end(), index);
    if (held != gangPowerList.end())
        gangPowerList.erase(held);
    else
        gangPowerList.push_back(index);
}

void GangViewMediator::ClosePowerSetting() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view) return;
    // Only the position shown now is sent, even unchanged; the new rights come with the next record.
    if (gang && gang->gangVO && !gangPowerList.empty())
        gang->GuildChangePositionPower(gang->gangVO->id, curPowerPosition, &gangPowerList);
    Show(view->gb_powerSetting, false);
}

// The working copy is dropped once the change has succeeded. OnChangePositionSucceeded ends here
// too, for the same refresh of the member page.
void GangViewMediator::OnEditRightsSucceeded() {
    gangPowerList.clear();
    RefreshMemberState();
}

// Clears all marks, which matches the reset of curPosition that OnChangePosition makes before
// coming here: nothing looks chosen and nothing is.
void GangViewMediator::ShowZhiWeiUI() {
    GangView* view = viewUI();
    if (!view) return;
    for (const host::Handle<GangZhiWeiInfo>& cell : view->zhiWeiList)
        if (cell) Show(cell->img_selected, false);
    Show(view->gb_zhiWei, true);
    host::UserLines::Say("on screen: the guild's appointment panel");
}

// Also forgets the member being appointed, so anything that needs curRoleId must use or copy it
// before this call.
void GangViewMediator::HideZhiWeiUI() {
    curRoleId = -1;
    if (GangView* view = viewUI()) Show(view->gb_zhiWei, false);
}

void GangViewMediator::SelectZhiWei(std::int32_t position) {
    GangView* view = viewUI();
    if (!view) return;
    for (const host::Handle<GangZhiWeiInfo>& cell : view->zhiWeiList)
        if (cell) Show(cell->img_selected, cell->id == position);
    curPosition = position;
}

// Runs its checks from the cheapest on, and each refusal leaves the panel open for another choice.
// A request is sent directly for an ordinary position and only after a confirmation when the
// leader gives up his own.
void GangViewMediator::ConfirmZhiWei() {
    // OnChangePosition sets -1, so this catches a confirmation made before any cell was selected.
    if (curPosition < 1) {
        PopTips::ShowPopTips(Key("Gang_qxzszygzw"));
        return;
    }
    GangProxy* gang = Gang();
    RoleInfoProxy* role = Role();
    if (!role || !gang || !gang->gangVO) return;
    const std::int32_t own = role->roleBaseInfo().position;
    // Higher numbers rank higher: a member at 30 is stopped from granting 40, while 30 and below
    // go on to the next check.
    if (curPosition > own) {
        PopTips::ShowPopTips(Key("Gang_myqxwfzxccz"));
        return;
    }
    // The leader's position is exempt because it is handed over, not filled beside its holder. For
    // the others the limit is reached at equality: with maxNum 2 and two holders, a third is
    // refused. Without a table row no limit is applied here.
    if (curPosition != GangProxy::kLeader)
        if (const GuildPowerPo* row = StaticDataManager::Instance().GetStaticData<GuildPowerPo>(curPosition))
            if (gang->GetGangMemberPositionNum(curPosition) >= row->maxNum) {
                PopTips::ShowPopTips(
                    gang_text::KeyFormat("Gang_zwzdksz", {row->name, std::to_string(row->maxNum)}));
                return;
            }
    const std::int32_t guildId = gang->gangVO->id;
    if (own == GangProxy::kLeader && curPosition == GangProxy::kLeader) {
        std::weak_ptr<GangViewMediator*> self = self_;
        // The answer comes later, and by then curRoleId may have been reset or set to another
        // member. The copy keeps the request tied to the member the question was about.
        const std::int64_t roleId = curRoleId;
        MessageBox::Show(
            Key("Activity_ts"), Key("Gang_sfzrzjdzw"),
            [self, guildId, roleId] {
                const auto m = self.lock();
                if (!m || !*m) return;
                if (GangProxy* model = (*m)->Gang())
                    model->GuildChangePosition(guildId, roleId, GangProxy::kLeader, true);
                (*m)->HideZhiWeiUI();
            },
            MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, Key("Tovan_qd"), Key("Tovan_qx"),
            CanvasLayerOption::System);
        host::UserLines::Say("guild: hand the leadership over?");
        // Leaves before the direct request below; the appointment panel stays open until the
        // confirmation closes it.
        return;
    }
    // Must precede HideZhiWeiUI, which sets curRoleId to -1.
    gang->GuildChangePosition(guildId, curRoleId, curPosition, false);
    HideZhiWeiUI();
}

// Entry point for appointing a member. With the window open the panel appears at once; otherwise
// the wish is noted in isShowSetZhiWeiUI before ShowUI is called, with guild id 0 if there is no
// role data.
void GangViewMediator::OnChangePosition(const std::int64_t* roleId) {
    if (!roleId) return;
    curPosition = -1;
    curRoleId = *roleId;
    if (viewUI()) {
        ShowZhiWeiUI();
        return;
    }
    isShowSetZhiWeiUI = true;
    RoleInfoProxy* role = Role();
    const std::int32_t guildId = role ? role->roleBaseInfo().guildId : 0;
    ShowUI(&guildId);
}

void GangViewMediator::OnChangePositionSucceeded() {
    if (!viewUI()) return;
    RedrawMemberLists();
    OnEditRightsSucceeded();
}

// Reads the visible ticks instead of gangPowerList, so the line tells what the player sees and in
// ascending order: ticks on 1 and 3 give "1,3" whatever order they were clicked in.
void GangViewMediator::SayPowers() {
    GangView* view = viewUI();
    if (!view) return;
    std::string ticks;
    for (std::int32_t right = 1; right <= static_cast<std::int32_t>(GangView::kRights); ++right)
        if (gang_text::Shown(At(view->powerCheckBtnSelectedList, right - 1)))
            ticks += (ticks.empty() ? "" : ",") + std::to_string(right);
    const host::Button* first = view->powerCheckBtns[0];
    host::UserLines::Say("guild: rights of " + GangMemberInfo::PositionName(curPowerPosition) + " (" +
                         std::to_string(curPowerPosition) + "): " + (ticks.empty() ? "none" : ticks) +
                         (first && first->interactable ? ", editable" : ", not editable"));
}
