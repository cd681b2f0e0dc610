/*
 * Runs the result screen from the won gate to the way out. OnOpen asks for the screen, OnViewReady
 * binds it and starts a timer, and Tick then counts down the card time followed by the leave time.
 * A click goes to the server through Pick, and the screen changes only when the answer returns as
 * a notification. OnChooseOneCard writes the picker's role id into a slot, and OnDropInfo finds
 * the slot by that id, so a member's pick must be handled before the drops. Close ends the timer
 * and the view on every way out.
 */
#include "features/dungeons/dragongate/DragonResultViewMediator.h"

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/dungeons/dragongate/DragonResultView.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;

// A resource item (copper, ingots, experience) shows no count in its cell; its name line leads
// with the count.
constexpr std::int32_t kResourceItem = 3;

// An item missing from the table gives an empty name, so its line stays blank or shows only the
// count.
std::string ItemName(std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    return row ? KitLite::GetItemName(row, nullptr) : std::string();
}

// A number as the count-down shows it: whole numbers without decimals.
std::string Seconds(float seconds) {
    // A value that survives the round trip through an integer has no fraction: 5.0 gives "5".
    // Otherwise the trailing zeros go, so 2.5 is first "2.500000" and then "2.5".
    if (static_cast<float>(static_cast<std::int64_t>(seconds)) == seconds)
        return std::to_string(static_cast<std::int64_t>(seconds));
    std::string text = std::to_string(seconds);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

}  // namespace

DragonResultViewMediator::DragonResultViewMediator()
    : TableMediator(NAME), self_(std::make_shared<DragonResultViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        facade->RetrieveProxy("TeamProxy");
        dragonProxy = facade->RetrieveProxy<DragonProxy>();
        facade->RetrieveProxy("RoleInfoProxy");
    }
    UIViewLoader::RegisterView<DragonResultView>(DragonResultView::kAssetName,
                                                 {DragonResultView::kAssetName});
}

// Callbacks reach the mediator through self_, so the pointer inside is nulled first; a callback
// that still holds the shared cell then finds null and not a destroyed mediator.
DragonResultViewMediator::~DragonResultViewMediator() {
    *self_ = nullptr;
    StopTimer();
}

host::InterestTable<DragonResultViewMediator> DragonResultViewMediator::Interests() {
    return {
        {N::DRAGON_OPEN_RESULT_UI, &DragonResultViewMediator::OnOpen},
        {N::DRAGON_CHOOSE_ONE_CARD, &DragonResultViewMediator::OnChooseOneCard},
        {N::DRAGON_DROP_INFO, &DragonResultViewMediator::OnDropInfo},
        {N::DRAGON_CLOSE_RESULT_UI, &DragonResultViewMediator::Close},
    };
}

std::string DragonResultViewMediator::LeaveText(float seconds) {
    return LocalizationText::GetText("GuildBattle_leave") + "（" + Seconds(seconds) + "）";
}

// Empty without a team or when the role is not in it, for instance after the member left; the log
// lines then fall back to the role id.
std::string DragonResultViewMediator::MemberName(std::int64_t roleId) {
    const TeamProxy* team = TeamProxy::Current();
    if (!team || !team->HasMyTeam()) return {};
    const TeamSVO::Member member = team->GetMyTeam()->GetMember(roleId);
    return member ? member->Name : std::string();
}

void DragonResultViewMediator::OnOpen() {
    OpenScreenFor<DragonResultView>(self_, kPath, {CanvasLayerOption::Game, false, false, false},
                                    &DragonResultViewMediator::OnViewReady);
}

void DragonResultViewMediator::OnViewReady(DragonResultView& view) {
    view.DeclareWidgets();
    // Must come before the code below, which reads itemInfo and btnList; both are filled by this
    // call.
    view.BindParts();
    view_ = &view;
    dropIndex = 1;
    const std::vector<std::string> times = DragonProxy::ParamParts(DragonProxy::kTimesParam);
    // The second part is the card time and the third the leave time. If the parameter has fewer
    // parts, the fields keep the values they hold.
    if (times.size() >= 2) rewardTime = StringUtil::ParseFloat(times[1]);
    if (times.size() >= 3) leaveTime = StringUtil::ParseFloat(times[2]);
    isLeave = false;
    // Ends the timer of an earlier opening before the handle is overwritten; otherwise that one
    // would go on calling Tick with nothing left to stop it by.
    StopTimer();
    timer = TimerController::Instance().createTimer(1, 0);
    std::weak_ptr<DragonResultViewMediator*> weak = self_;
    // The listener holds only a weak reference, so it does not keep the cell alive, and it checks
    // both the cell and the pointer in it before calling Tick.
    timer->addTimerEventListener([weak](Timer&) {
        if (const auto m = weak.lock(); m && *m) (*m)->Tick();
    });
    timer->start();
    // The template itself is never shown; OnDropInfo copies it and activates the copies.
    if (view.itemInfo) view.itemInfo->GetGameObject().SetActive(false);

    BindClick(view.btn_leave, weak, [](DragonResultViewMediator& m) {
        host::UserLines::Say("dragon gate: the player leaves the result");
        Message::DungeonMessage::SendExit();
        m.Close();
    });
    for (std::size_t i = 0; i < view.btnList.size(); ++i) {
        DragonResultButtonInfo* card = view.btnList[i].Get();
        if (!card) continue;
        // Places are 1-based, as the server counts them: the first card, i = 0, sends 1. The
        // number is captured by value because the click comes long after the loop has ended.
        card->index = static_cast<std::int32_t>(i) + 1;
        const std::int32_t index = card->index;
        BindClick(card->btn_onClick, weak, [index](DragonResultViewMediator& m) { m.Pick(index); });
    }
    if (view.txt_prompt)
        view.txt_prompt->SetMarkup(host::Markup::Own(LocalizationText::GetText("Dragon_qcqjl")));
    host::UserLines::Say("on screen: dragon gate result, " + std::to_string(view.btnList.size()) +
                         " cards to pick from");
}

void DragonResultViewMediator::Pick(std::int32_t index) {
    // A player picks once: the own name in a slot means the pick was made.
    if (RoleInfoProxy* role = RoleInfoProxy::Current())
        if (const DragonResultView* view = viewUI()) {
            // The own name is compared in escaped form because the slots receive their names
            // through Markup::Escape.
            const std::string own = StringUtil::EscapeRichText(role->roleBaseInfo().name());
            for (const auto& slot : view->infoList)
                if (slot && slot->txt_name && slot->txt_name->text == own) return;
        }
    host::UserLines::Say("dragon gate: the player picks card " + std::to_string(index));
    // Nothing is drawn here; the card disappears when the server's answer reaches OnChooseOneCard.
    if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonSelectOne(index);
}

// With a card time of 2 and a leave time of 3, the first call leaves 1. The second reaches 0,
// shows the leave button and already counts the leave time down to 2. The third and fourth show 1
// and 0, and the fifth closes the screen.
void DragonResultViewMediator::Tick() {
    DragonResultView* view = viewUI();
    // Zero still passes, so the value drops to -1 on the next call and stays there; the branch for
    // exactly 0 therefore runs once.
    if (rewardTime >= 0) {
        rewardTime -= 1;
        if (rewardTime == 0) {
            isLeave = true;
            // The phase changes even without a view, so the count-down still ends in Close.
            if (view) {
                SetShown(view->gb_prompt, false);
                if (view->btn_leave) view->btn_leave->GetGameObject().SetActive(true);
            }
        }
    }
    if (!isLeave) return;
    if (leaveTime <= 0) {
        // The return matters: Close has let go of the view, and the lines below would still write
        // to it through the local pointer.
        Close();
        return;
    }
    leaveTime -= 1;
    if (view && view->txt_leave) {
        view->txt_leave->text = LeaveText(leaveTime);
        host::UserLines::Say("on screen: dragon gate result " + view->txt_leave->text);
    }
}

void DragonResultViewMediator::OnChooseOneCard() {
    DragonResultView* view = viewUI();
    const DragonProxy* dragon = DragonProxy::Current();
    if (!view || !dragon || !dragon->dragonSelectOneVO || view->btnList.empty() || view->infoList.empty())
        return;
    const DragonSelectOneVO& pick = *dragon->dragonSelectOneVO;
    const std::string name = MemberName(pick.roleId);
    // Card 3 becomes slot 2. The index comes from the server, so it is checked against both ends
    // before use.
    const std::int32_t slot = pick.index - 1;
    if (slot < 0 || slot >= static_cast<std::int32_t>(view->infoList.size())) return;
    DragonResultInfo* info = view->infoList[static_cast<std::size_t>(slot)].Get();
    if (!info) return;
    // This is the key OnDropInfo searches by; a slot without it receives no drops.
    info->roleId = pick.roleId;
    info->GetGameObject().SetActive(true);
    // The picker's name enters the slot's text escaped.
    if (info->txt_name) info->txt_name->SetMarkup(host::Markup::Escape(name));
    SetShown(info->gb_self, true);
    SetShown(info->gb_other, false);
    // Checked apart from the slots, because cards and slots come from separate containers whose
    // sizes may differ.
    if (static_cast<std::size_t>(slot) < view->btnList.size())
        if (DragonResultButtonInfo* card = view->btnList[static_cast<std::size_t>(slot)].Get())
            card->GetGameObject().SetActive(false);
    host::UserLines::Say("on screen: dragon gate card " + std::to_string(pick.index) + " picked by " +
                         (name.empty() ? std::to_string(pick.roleId) : name));
}

void DragonResultViewMediator::OnDropInfo() {
    DragonResultView* view = viewUI();
    const DragonProxy* dragon = DragonProxy::Current();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!view || !dragon || !dragon->dragonDropInfoVO || !role) return;
    const DragonDropInfoVO& record = *dragon->dragonDropInfoVO;
    const std::int64_t me = role->roleBaseInfo().roleid;
    const std::string name = MemberName(record.roleId);
    // The row counter starts again for another member. A second record for the same member goes on
    // below the first: after two rows the next one is row 3.
    if (record.roleId != curRoleId) {
        dropIndex = 1;
        curRoleId = record.roleId;
    }
    if (view->btnList.empty() || view->infoList.empty()) return;
    std::size_t at = 0;
    DragonResultInfo* slot = nullptr;
    for (; at < view->infoList.size(); ++at)
        if (view->infoList[at] && view->infoList[at]->roleId == record.roleId) {
            slot = view->infoList[at].Get();
            break;
        }
    // A member with no slot yet has not had a pick shown, and the record is skipped.
    if (!slot) return;
    const bool mine = slot->roleId == me;
    slot->GetGameObject().SetActive(true);
    SetShown(slot->gb_self, mine);
    if (slot->txt_name) slot->txt_name->SetMarkup(host::Markup::Escape(name));
    SetShown(slot->gb_other, !mine);
    // The position found in infoList also names the card above the slot; it stays null when there
    // are fewer cards than slots.
    DragonResultButtonInfo* card = at < view->btnList.size() ? view->btnList[at].Get() : nullptr;

    std::string shown;
    // For "12|3,40" the first entry is item 12 with count 3 and the second is item 40 with count
    // 0, since it names none.
    for (const std::string& drop : StringUtil::Split(record.dropInfo, ',')) {
        if (drop.empty()) continue;
        const std::vector<std::string> parts = StringUtil::Split(drop, '|');
        const std::int32_t itemId = StringUtil::TryParseInt(parts[0]).value_or(0);
        const std::int32_t count = parts.size() >= 2 ? StringUtil::TryParseInt(parts[1]).value_or(0) : 0;
        // An id that cannot be read has become 0 and is skipped here, as is every entry when the
        // view has no row template.
        if (itemId <= 0 || !view->itemInfo) continue;
        // Hidden only once a valid drop is found, so a record without one leaves the card as it
        // was.
        if (card) card->GetGameObject().SetActive(false);
        DragonResultItemInfo& row = view->itemInfo->CopyUnder(slot->GetGameObject());
        host::Transform& pose = row.GetTransform();
        pose.SetLocalScale(glm::vec3(1));
        pose.SetLocalRotation(glm::quat(1, 0, 0, 0));
        // Each row is offset by its number times the step, so row 1 already sits one step away
        // from the slot's origin.
        pose.SetLocalPosition(glm::vec3(0, kDropRowStep * static_cast<float>(dropIndex), 0));
        std::string line = ItemName(itemId);
        if (row.itemCell) {
            const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
            const bool resource = item && item->type == kResourceItem;
            // A resource passes no count to the cell and has it in the name line instead: 500 of
            // an item named "Copper" reads "500Copper".
            RoleSeams::UpdateItemCellView(*row.itemCell, itemId,
                                          resource ? std::nullopt : std::optional<std::int32_t>(count));
            if (resource) line = std::to_string(count) + line;
        }
        if (row.txt_name) row.txt_name->text = line;
        if (row.img_self) row.img_self->GetGameObject().SetActive(mine);
        row.GetGameObject().SetActive(true);
        // Advanced only for rows actually made, so skipped entries leave no gap.
        ++dropIndex;
        shown += (shown.empty() ? "" : ", ") + line + " x" + std::to_string(count);
    }
    if (!shown.empty())
        host::UserLines::Say("on screen: dragon gate drops of " +
                             (name.empty() ? std::to_string(record.roleId) : name) + ": " + shown);
}

// Can be called at any time, also twice in a row: after the first call the handle is empty and the
// method returns at once.
void DragonResultViewMediator::StopTimer() {
    if (!timer) return;
    timer->stop();
    TimerController::Instance().deleteTimer(timer);
    timer.reset();
}

// The progress request and the timer stop do not depend on a view, so they happen even when none
// is open. The answer to the request makes DragonProxy work out curRaidId anew for the next gate.
void DragonResultViewMediator::Close() {
    if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonGetTeamProgress();
    StopTimer();
    DragonResultView* view = viewUI();
    if (!view) return;
    // The mediator lets go of the view before it is hidden; the local pointer is enough for the
    // asset name.
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, false);
    host::UserLines::Say("dragon gate: result closed");
}
