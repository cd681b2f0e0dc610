/*
 * Runs one cell of the guild activity list, from finding its parts to answering its buttons. Build
 * comes first: it fills the handles, fetches both models and starts loading two effects.
 * UpdateActivity then shows either the awards for taking part or the extra award, depending on how
 * often the activity was done. The box effect needs two flags, reloadEffect once it has loaded and
 * showEffect once an award waits; they may come in either order, and whichever path sees both
 * plays it. The buttons act on the activity last given to UpdateActivity.
 */
#include "features/guild/activity/ActivityItem.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guild/model/GangProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

using N = NotificationConstant;

constexpr const char* kIconAtlas = "SpriteSheet/GangActivity";

template <class W>
host::Handle<W> Part(host::GameObject& cell, std::string_view path, const char* kind) {
    return host::Handle<W>(&RowWidget<W>(cell, path, kind));
}

// Looks for the child and its component before making them, so building the same cell twice adds
// no second one.
host::Handle<ItemCellView> Cell(host::GameObject& parent, const char* name) {
    host::GameObject* holder = parent.FindChild(name);
    if (!holder) holder = &host::GameObject::Create(name, &parent);
    ItemCellView* cell = holder->GetComponent<ItemCellView>();
    if (!cell) cell = &holder->AddComponent<ItemCellView>();
    return host::Handle<ItemCellView>(cell);
}

host::Handle<host::GameObject> Holder(host::GameObject& parent, const char* name) {
    host::GameObject* holder = parent.FindChild(name);
    return host::Handle<host::GameObject>(holder ? holder : &host::GameObject::Create(name, &parent));
}

}  // namespace

void ActivityItem::Build() {
    host::GameObject& cell = GetGameObject();
    ActivityIcon = Part<host::Image>(cell, "ActivityIcon", "Image");
    // Image and button sit on the same "ActivityIcon" object, so the icon itself is what opens the
    // details.
    ActivityBtn = Part<host::Button>(cell, "ActivityIcon", "Button");
    RewardIcon = Part<host::Image>(cell, "RewardIcon", "Image");
    GotoBtn = Part<host::Button>(cell, "GotoBtn", "Button");
    ReceiveBg = Part<host::Image>(cell, "ReceiveBg", "Image");
    ReceiveBtn = Part<host::Button>(cell, "ReceiveBtn", "Button");
    ReceivedIcon = Part<host::Image>(cell, "ReceivedIcon", "Image");
    TimeText = Part<host::Text>(cell, "TimeText", "Text");
    ItemCellView1 = Cell(cell, "ItemCellView1");
    ItemCellView2 = Cell(cell, "ItemCellView2");
    ItemCellView3 = Cell(cell, "ItemCellView3");
    box = Holder(cell, "box");
    boxLight = Holder(cell, "boxLight");
    // Both models are fetched only here and may be null, so every later use tests them.
    gangProxy = GangProxy::Current();
    activityProxy = QOVActivityProxy::Current();
    host::Handle<ActivityItem> self(this);
    BindClick(GotoBtn, self, &ActivityItem::Goto);
    BindClick(ReceiveBtn, self, &ActivityItem::Receive);
    BindClick(ActivityBtn, self, &ActivityItem::Activity);
    box->SetActive(true);
    showEffect = false;
    LoadEffect(box, true);
    LoadEffect(boxLight, false);
}

void ActivityItem::LoadEffect(const host::Handle<host::GameObject>& holder, bool isBox) {
    // The load may end after the cell is destroyed. The callback therefore holds a handle it can
    // test, not a bare this.
    host::Handle<ActivityItem> self(this);
    // The holder's own name is the effect's name, so renaming "box" or "boxLight" would ask for
    // another effect.
    SceneObjectFactory::createEffect(EffectController::EffectPathFolderUI, holder->Name(),
                                     [self, isBox](host::GameObject& effect) {
                                         if (!self) {
                                             // With the cell gone nobody would take the effect
                                             // over, so it is destroyed here.
                                             host::Engine::Destroy(effect);
                                             return;
                                         }
                                         self->OnEffectArrived(effect, isBox);
                                     });
}

void ActivityItem::OnEffectArrived(host::GameObject& effect, bool isBox) {
    const host::Handle<host::GameObject>& holder = isBox ? box : boxLight;
    // One effect per holder: a second arrival is destroyed, so GetChild(0) stays the effect to
    // play.
    if (!holder || holder->ChildCount() > 0) {
        host::Engine::Destroy(effect);
        return;
    }
    effect.SetParent(holder.Get(), false);
    // Position and rotation are local, so they are set after the parent; the quaternion, with w
    // first, is no rotation.
    effect.GetTransform().SetLocalPosition(glm::vec3(0));
    effect.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Only the box effect waits for a flag; the light is played directly by Receive.
    if (isBox) reloadEffect = true;
}

void ActivityItem::PlayBoxEffect() {
    // Both flags drop before anything else, or Update would start the effect again on every frame.
    reloadEffect = false;
    showEffect = false;
    if (!box || box->ChildCount() == 0) return;
    if (EffectController* player = EffectController::instance())
        player->playEffect(&box->GetChild(0), false, 1);
    if (activityVo && activityVo->gameSystemPo)
        host::UserLines::Say("on screen: the extra award box of " + activityVo->gameSystemPo->name +
                             " glows");
}

// The box effect may load after the cell asked for it.
void ActivityItem::Update() {
    if (reloadEffect && showEffect) PlayBoxEffect();
}

void ActivityItem::UpdateActivity(const ActivityVO& vo) {
    // Keeps a pointer and no copy, so the record must outlive the cell's use of it.
    activityVo = &vo;
    const GameSystemPo* row = vo.gameSystemPo;
    if (!row) return;
    // A missing entry counts as an award not yet collected.
    const GangActivityVo* entry = gangProxy ? gangProxy->getGangActivityVoById(vo.id) : nullptr;
    if (ActivityIcon) ActivityIcon->sprite = host::Sprite{.atlas = kIconAtlas, .name = row->pic};
    // With 3 recommended times, a count of 2 still shows the awards and the goto button, while 3
    // shows the extra award. Both branches set the same icons and buttons, so a reused cell keeps
    // none of them from its previous activity.
    if (vo.num < row->recommendTimes) {
        SetShown(RewardIcon, true);
        SetShown(GotoBtn, true);
        SetShown(ReceiveBg, false);
        SetShown(ReceiveBtn, false);
        SetShown(ReceivedIcon, false);
        ShowAwards(row->extraReward);
    } else {
        SetShown(RewardIcon, false);
        SetShown(GotoBtn, false);
        for (const auto* cell : {&ItemCellView1, &ItemCellView2, &ItemCellView3}) SetShown(*cell, false);
        SetShown(ReceiveBg, true);
        if (entry && entry->flag != 0) {
            SetShown(ReceiveBtn, false);
            SetShown(ReceivedIcon, true);
            if (box) box->SetActive(false);
        } else {
            SetShown(ReceiveBtn, true);
            SetShown(ReceivedIcon, false);
            // A cell reused for another activity shows its box again.
            if (box) box->SetActive(true);
            // If the effect has already loaded it plays at once; otherwise the flag stays up and
            // Update plays it on arrival.
            showEffect = true;
            if (reloadEffect) PlayBoxEffect();
        }
    }
    if (TimeText) TimeText->text = FirstStartTime(row->openTime);
}

void ActivityItem::ShowAwards(const std::string& extraReward) {
    // Entries are separated by commas and hold an id and a count: "101|2,102|5" fills two cells
    // and hides the third.
    const std::vector<std::string> entries = StringUtil::Split(extraReward, ',');
    // More than three entries, or none, fill no cell: the table holds one to three.
    if (entries.empty() || entries.size() > 3 || extraReward.empty()) return;
    const host::Handle<ItemCellView>* cells[] = {&ItemCellView1, &ItemCellView2, &ItemCellView3};
    for (std::size_t k = 0; k < 3; ++k) {
        const host::Handle<ItemCellView>& cell = *cells[k];
        if (!cell) continue;
        if (k >= entries.size()) {
            SetShown(cell, false);
            continue;
        }
        SetShown(cell, true);
        const std::vector<std::string> parts = StringUtil::Split(entries[k], '|');
        // A missing or unreadable id or count becomes 0.
        const std::int32_t id = parts.empty() ? 0 : StringUtil::TryParseInt(parts[0]).value_or(0);
        const std::int32_t count = parts.size() < 2 ? 0 : StringUtil::TryParseInt(parts[1]).value_or(0);
        cell->UpdateItemCellView3(id, count);
    }
}

std::string ActivityItem::FirstStartTime(const std::string& openTime) {
    // For "20|30,21|00" the cut at the comma leaves "20|30", and the bar at position 2 becomes a
    // colon: "20:30". Without a comma, find gives npos and substr keeps the whole text.
    const std::string first = openTime.substr(0, openTime.find(','));
    const std::size_t bar = first.find('|');
    if (bar == std::string::npos) return first;
    return first.substr(0, bar) + ":" + first.substr(bar + 1);
}

std::string ActivityItem::WeekDayTip(const std::string& weekDay) {
    const std::vector<std::string> parts = StringUtil::Split(weekDay, '|');
    std::string tip = "该活动";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        tip += "星期" + StringUtil::NumberToChinese(parts[i]);
        // The comma goes only between days, so "1|3" has one and "1" has none.
        if (i + 1 < parts.size()) tip += ",";
    }
    return tip + "开启";
}

// The first test that fails decides the tip, so the order matters: guild, level, week day, end
// time, then the server's state. Without the activity model the level and end tests are skipped.
// The result is also empty when there is no activity or table row.
std::string ActivityItem::GotoRefusal() const {
    if (!activityVo || !activityVo->gameSystemPo) return "";
    // The week day is looked up as text within the list, so day 3 is found in "1|3" and day 2 is
    // not.
    const GameSystemPo& row = *activityVo->gameSystemPo;
    if (!gangProxy || !gangProxy->haveGuild()) return "玩家没有帮会";
    if (activityProxy && !activityProxy->activityInLv(row.id))
        return "该活动需要" + std::to_string(row.openLv) + "级";
    // The table reads an absent week-day list as empty: both skip the day test.
    if (!row.weekDay.empty() && row.weekDay.find(std::to_string(GameApp::getWeekDay())) == std::string::npos)
        return WeekDayTip(row.weekDay);
    // Tested before the server's state, so that an activity past its last time is called ended and
    // not "not yet open".
    if (activityProxy && activityProxy->activityPassLastOpenTime(row.id)) return "活动已结束";
    if (activityVo->openStateByServer) return "";
    return "活动尚未开启";
}

void ActivityItem::Goto() {
    if (!activityVo) return;
    const std::string refusal = GotoRefusal();
    if (!refusal.empty()) {
        PopTips::ShowPopTips(refusal);
        return;
    }
    if (activityProxy) activityProxy->activityGoTo(activityVo->id);
}

void ActivityItem::Receive() {
    if (!activityVo || !gangProxy) return;
    // The light plays right away, without waiting for the server. The cell itself changes only
    // when a later UpdateActivity reads a nonzero flag.
    if (EffectController* player = EffectController::instance())
        if (boxLight && boxLight->ChildCount() > 0) player->playEffect(&boxLight->GetChild(0), false, 1);
    host::UserLines::Say("guild: collecting the extra award of activity " + std::to_string(activityVo->id));
    gangProxy->GuildActivityGetReward(activityVo->id);
}

void ActivityItem::Activity() {
    // Details open without the goto button's tests, so players who may not enter can still read
    // them.
    if (activityVo) NotifyFacade(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE, activityVo->id);
}
