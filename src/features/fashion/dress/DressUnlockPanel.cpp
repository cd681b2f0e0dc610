/*
 * Drives the lower right part of the fashion screen for one selected appearance. setLimitInfo
 * stores the appearance in chooseVO and passes control to showToggleRightDownInfo, which settles
 * on a period, has JudgeCondition label the action buttons and then builds one row per condition.
 * A press on a period button enters showToggleRightDownInfo again with isClick set, so the layout
 * of the period buttons stays and only the period, the actions and the rows change. A press on an
 * action button goes to onConditionClick, which reads the button's label back to decide what to
 * do, using chooseVO and chooseType as the last pass left them. The labels are therefore part of
 * the control flow and not just text.
 */
#include "features/fashion/dress/DressUnlockPanel.h"

#include <any>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DressPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/fashion/model/DressViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/marriage/MarryProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointType.h"
#include "settings/novice/NoviceConstants.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/CellWidget.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/string/StringUtil.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// These four texts are written on the buttons and also searched for by onConditionClick, so a
// changed or translated text must stay the one constant used in both places. None may contain
// another, because the search tests for a part of the label.
constexpr const char* kTakeOff = "卸下";
constexpr const char* kFind = "获取途径";
constexpr const char* kUnlock = "解锁";
constexpr const char* kRenew = "续费";
// Seconds that must pass between two accepted presses of the action buttons.
constexpr double kClickGap = 0.2;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Reads one number of a split condition entry. A field that is absent or is not a number gives 0,
// so callers need no check of their own.
std::int32_t UnlockField(const std::vector<std::string>& fields, std::size_t index) {
    if (index >= fields.size()) return 0;
    return StringUtil::TryParseInt(fields[index]).value_or(0);
}

// Unscaled time keeps the click gap the same when the game's time scale is changed or set to zero.
double RealTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().unscaledTime : 0;
}

Hero* TheHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

// Qualities 2 to 5 have their own colour word; 1 and every number outside that range read as
// white.
std::string QualityName(std::int32_t quality) {
    switch (quality) {
        case 2:
            return "绿";
        case 3:
            return "蓝";
        case 4:
            return "紫";
        case 5:
            return "橙";
        default:
            return "白";
    }
}

// Without a registered ItemProxy the bag counts as empty, so an item row shows 0 as the amount
// held.
std::int32_t UnlockBagCount(std::int32_t item) {
    const ItemProxy* items = host::Registered<ItemProxy>();
    return items ? items->GetParcelItemNumByID(item) : 0;
}

void Novice(std::int32_t trigger) { NotifyFacade(N::START_DO_NOVICE, trigger); }

}  // namespace

DressViewProxy* DressUnlockPanel::Model() const { return host::Registered<DressViewProxy>(); }

void DressUnlockPanel::OnBound() {
    // Collects the label and the three style images below a button. A null button gives an
    // ActionButton with only null members, which ShowAction and JudgeCondition test for before
    // use.
    auto action = [](host::Button* button) {
        ActionButton made;
        made.button = button;
        if (!button) return made;
        host::GameObject& root = button->GetGameObject();
        made.Text = &CellWidget<host::Text>(root, "Text");
        made.blue = &CellWidget<host::Image>(root, "blue");
        made.yellow = &CellWidget<host::Image>(root, "yellow");
        made.gray = &CellWidget<host::Image>(root, "gray");
        return made;
    };
    // single_ is the button shown alone; wear_ and other_ are the pair below condition_2_parent.
    // JudgeCondition shows one arrangement or the other.
    single_ = action(conditionBtn);
    wear_ = action(conditionBtn1);
    other_ = action(conditionBtn2);
    // The results of these lookups are dropped. The names are the ones SetPeriodMark,
    // SetPeriodGray and AddRow look for later, so a renamed child must be changed in both places.
    for (host::Button* period : {weekBtn, monthBtn, foreverBtn}) {
        CellObject(period->GetGameObject(), "selected");
        CellObject(period->GetGameObject(), "gray");
    }
    if (dressLimitItem) {
        CellWidget<host::Text>(*dressLimitItem, "limitContent");
        CellWidget<host::Text>(*dressLimitItem, "num");
        CellObject(*dressLimitItem, "check");
    }
    host::Handle<DressUnlockPanel> self(this);
    auto period = [self](host::Button* button, std::int32_t state) {
        // The mark moves first, then the details are rebuilt. With isClick true the rebuild skips
        // resetTimelimit, which would put the mark back on the week button.
        BindClick(button, self, [button, state](DressUnlockPanel& panel) {
            panel.clickTimeBtn(button);
            panel.showToggleRightDownInfo(state, true);
        });
    };
    period(weekBtn, static_cast<std::int32_t>(DressUnLockState::WEEK));
    period(monthBtn, static_cast<std::int32_t>(DressUnLockState::MONTH));
    period(foreverBtn, static_cast<std::int32_t>(DressUnLockState::FOREVER));
    for (host::Button* button : {conditionBtn, conditionBtn1, conditionBtn2})
        BindClick(button, self, [button](DressUnlockPanel& panel) { panel.onConditionClick(button); });
}

// An appearance without a table row, or a period outside 1 to 3, gives an empty text, which the
// callers read as "not offered for this period".
std::string DressUnlockPanel::ConditionOf(const DressVO& vo, std::int32_t period) {
    if (!vo.po) return {};
    switch (period) {
        case 1:
            return vo.po->unlockCondition1;
        case 2:
            return vo.po->unlockCondition2;
        case 3:
            return vo.po->unlockCondition3;
        default:
            return {};
    }
}

// The parameter is a list of ids split by '|': with "101|102" the id 102 is basic and 103 is not.
// A piece that is not a number parses to no value and so equals no id. A missing row makes nothing
// basic.
bool DressUnlockPanel::IsBasic(std::int32_t dressId) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(128);
    if (!row) return false;
    for (const std::string& id : StringUtil::Split(row->param, '|'))
        if (StringUtil::TryParseInt(id) == dressId) return true;
    return false;
}

bool DressUnlockPanel::MarriedForDress() {
    const MarryProxy* marry = host::Registered<MarryProxy>();
    // The step must be above 5, so 6 is the first that counts. A missing proxy or missing marriage
    // data reads as not married.
    return marry && marry->m_pmv && marry->m_pmv->IsMarried && marry->m_pmv->Step > 5;
}

void DressUnlockPanel::SetPeriodMark(host::Button* button, bool on) {
    if (!button) return;
    if (host::GameObject* mark = button->GetGameObject().FindChild("selected")) mark->SetActive(on);
}

void DressUnlockPanel::SetPeriodGray(host::Button* button, bool on) {
    if (!button) return;
    if (host::GameObject* gray = button->GetGameObject().FindChild("gray")) gray->SetActive(on);
}

// Makes the three period buttons pressable again and leaves the mark on week alone. It does not
// touch the gray overlays, which showToggleRightDownInfo clears itself.
void DressUnlockPanel::resetTimelimit() {
    // Start binds too, but a caller may get here before Start has run, and the widget pointers are
    // null until they are bound.
    Bind();
    for (host::Button* button : {weekBtn, monthBtn, foreverBtn}) {
        if (button) button->interactable = true;
        SetPeriodMark(button, button == weekBtn);
    }
}

void DressUnlockPanel::clickTimeBtn(host::Button* button) {
    Bind();
    // Only pressable buttons lose their mark here. Code that disables a marked button has to move
    // the mark before it does so.
    for (host::Button* period : {weekBtn, monthBtn, foreverBtn})
        if (period && period->interactable) SetPeriodMark(period, false);
    SetPeriodMark(button, true);
}

// Only widgets are reset: chooseVO, chooseType and the name and description texts are not touched
// here.
void DressUnlockPanel::Clear() {
    Bind();
    resetTimelimit();
    for (host::Button* period : {weekBtn, monthBtn, foreverBtn}) SetShown(period, false);
    SetShown(conditionBtn, false);
    SetShown(condition_2_parent, false);
    DestroyRows();
}

void DressUnlockPanel::setLimitInfo(const DressVOPtr& vo, bool en) {
    Bind();
    chooseVO = vo;
    SetShown(conditionBtn, false);
    SetShown(condition_2_parent, false);
    // Null when nothing is selected or the appearance has no table row; the three texts below then
    // become empty instead of keeping those of the previous selection.
    const DressPo* row = vo && vo->po ? &*vo->po : nullptr;
    if (dressName) dressName->text = row ? row->name : std::string();
    if (dressContent) dressContent->text = row ? row->description : std::string();
    if (dressAdds)
        dressAdds->text =
            row && row->treasurePoint >= 1 ? "珍宝点+" + std::to_string(row->treasurePoint) : std::string();
    // An appearance held for ever has no period left to choose, so the whole period block is
    // hidden.
    if (vo && vo->dressLockState == static_cast<std::int32_t>(DressUnLockState::FOREVER)) {
        SetShown(timeLimitRoot, false);
    } else if (timeLimitRoot) {
        SetShown(timeLimitRoot, true);
        // With the variant row shown, this block and the condition block below it both move down
        // by 46 (-114 to -160 and -184 to -230), which keeps the distance of 70 between them.
        timeLimitRoot->GetTransform().SetLocalPosition({0, en ? -160.0f : -114.0f, 0});
        // A week or a month condition is enough to offer a choice of periods. An appearance with
        // neither shows the for-ever text in place of the buttons.
        const bool periods = vo && (!ConditionOf(*vo, 1).empty() || !ConditionOf(*vo, 2).empty());
        for (host::Button* button : {weekBtn, monthBtn, foreverBtn}) SetShown(button, periods);
        SetShown(foreverText, !periods);
        if (periods) {
            SetPeriodMark(weekBtn, false);
            SetPeriodMark(monthBtn, false);
        }
        if (dressLimitRoot) dressLimitRoot->GetTransform().SetLocalPosition({0, en ? -230.0f : -184.0f, 0});
    }
    showToggleRightDownInfo(static_cast<std::int32_t>(DressUnLockState::WEEK), false);
}

void DressUnlockPanel::showToggleRightDownInfo(std::int32_t state, bool isClick) {
    Bind();
    // A new selection starts from a clean state: everything hidden, pressable and without the gray
    // overlay. After a press this is skipped, so periods that were disabled for this appearance
    // stay disabled.
    if (!isClick) {
        for (host::Button* button : {weekBtn, monthBtn, foreverBtn}) {
            if (button) button->interactable = true;
            SetShown(button, false);
            SetPeriodGray(button, false);
        }
        SetShown(foreverText, false);
    }
    SetShown(dressLimitRoot, true);
    DestroyRows();
    if (!chooseVO) return;
    const DressVO& vo = *chooseVO;
    const std::string u1 = ConditionOf(vo, 1);
    const std::string u2 = ConditionOf(vo, 2);
    const std::string u3 = ConditionOf(vo, 3);
    // The lock state and the periods share one scale, 0 for locked and 1 to 3 for week, month and
    // for ever, so the two can be compared directly.
    const std::int32_t L = vo.dressLockState;
    std::int32_t p = 1;
    auto disable = [](host::Button* button) {
        if (button) button->interactable = false;
        SetPeriodGray(button, true);
    };
    if (u1.empty() && u2.empty()) {
        // Offered only for ever.
        if (L != 3) SetShown(foreverText, true);
        p = 3;
    } else if (isClick) {
        p = state;
    } else {
        for (host::Button* button : {weekBtn, monthBtn, foreverBtn}) SetShown(button, true);
        SetShown(foreverText, false);
        // This leaves the mark on week, so the branches below that settle on p = 1 need not move
        // it.
        resetTimelimit();
        if (u1.empty()) {
            // The month is already held and there is no week offer, so the choice goes to for
            // ever.
            if (L == 2) {
                disable(monthBtn);
                clickTimeBtn(foreverBtn);
                p = 3;
            } else if (L == 1) {
                clickTimeBtn(monthBtn);
                p = 2;
            } else {
                p = 1;
            }
            // The week button is disabled last on purpose. resetTimelimit has just marked it and
            // clickTimeBtn clears marks from pressable buttons only, so disabling it earlier would
            // leave two marks when L is 1 or 2.
            disable(weekBtn);
        } else if (!u2.empty()) {
            p = 1;
        } else {
            if (L == 2) {
                disable(weekBtn);
                clickTimeBtn(foreverBtn);
                p = 3;
            } else {
                p = 1;
            }
            disable(monthBtn);
        }
        if (u3.empty()) {
            if (state == static_cast<std::int32_t>(DressUnLockState::WEEK)) {
                clickTimeBtn(weekBtn);
                p = 1;
            } else if (state == static_cast<std::int32_t>(DressUnLockState::MONTH)) {
                clickTimeBtn(monthBtn);
                p = 2;
            }
        }
        // Held for ever overrides whatever was picked above. Period 3 makes JudgeCondition take
        // its "already held" path, and the return further down leaves the condition list empty.
        if (L == 3) {
            for (host::Button* button : {weekBtn, monthBtn, foreverBtn}) SetShown(button, false);
            SetShown(foreverText, false);
            p = 3;
        }
    }
    // The stored period and the one given to JudgeCondition must be the same, because
    // onConditionClick later acts on chooseType under the label chosen for p.
    chooseType = p;
    JudgeCondition(chooseVO, p);
    if (L == 3) return;
    // The item is the template that AddRow copies. It is shown while the copies are made and
    // hidden again at the end, so that it does not appear as a row itself.
    SetShown(dressLimitItem, true);
    if (u3.empty() && p == 3 && L <= 2)
        AddRow("限时外观", false, std::string());
    else
        AddConditionRows(ConditionOf(vo, p));
    // The limited-time row shows neither a count nor a tick.
    if (u3.empty() && p == 3 && L <= 2 && dressLimitGrid && dressLimitGrid->ChildCount() > 0) {
        // The row just added is the last child of the grid.
        host::GameObject& row = dressLimitGrid->GetChild(dressLimitGrid->ChildCount() - 1);
        SetShown(row.FindChild("num"), false);
        SetShown(row.FindChild("check"), false);
    }
    SetShown(dressLimitItem, false);
}

// Entries are split by ',' and their fields by '|', with the kind first. For example
// "1|700|5,4|30" gives two rows: five of item 700, and a total equipment enhancement level of 30.
void DressUnlockPanel::AddConditionRows(const std::string& condition) {
    DressViewProxy* model = Model();
    if (condition.empty() || !model) return;
    for (const std::string& entry : StringUtil::Split(condition, ',')) {
        if (entry.empty()) continue;
        const std::vector<std::string> f = StringUtil::Split(entry, '|');
        const std::string& kind = f[0];
        // Too few fields for its kind: a broken table entry shows no row.
        const std::size_t needed = kind == "1" ? 3 : kind == "7" ? 4 : kind == "3" ? 1 : 2;
        // "1|700" has two fields where kind 1 needs three, so it is logged and left out while the
        // remaining entries still get their rows.
        if (f.size() < needed) {
            host::Log::Warning("DressUnlockPanel: condition entry \"" + entry + "\" lacks fields");
            continue;
        }
        if (kind == "1") {
            const std::int32_t item = UnlockField(f, 1);
            // A copper cost gets no row in this list.
            if (item == ResourcePointType::COPPER) continue;
            const std::int32_t count = UnlockField(f, 2);
            const std::int32_t have = UnlockBagCount(item);
            const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item);
            AddRow("消耗" + KitLite::GetItemName(row, nullptr) + std::to_string(count) + "个", have >= count,
                   std::to_string(have) + "/" + std::to_string(count));
        } else if (kind == "2") {
            const DressPo* other = StaticDataManager::Instance().GetStaticData<DressPo>(UnlockField(f, 1));
            AddRow("解锁外观:" + (other ? other->name : std::string()),
                   model->checkOpenDress(UnlockField(f, 1)), "0/1");
        } else if (kind == "3") {
            AddRow("结婚后解锁", MarriedForDress(), "0/1");
        } else if (kind == "4" || kind == "5" || kind == "6") {
            // These three kinds differ only in which level the model supplies and in the wording.
            // "4|30" with a total of 25 shows 25/30; at 30 it is met.
            const std::int32_t level = UnlockField(f, 1);
            const std::int32_t now = kind == "4"   ? model->getAllEquipLevel()
                                     : kind == "5" ? model->getWeaponLevel()
                                                   : model->getGemAllLevel();
            const char* what = kind == "4"   ? "装备强化总等级达到"
                               : kind == "5" ? "武器强化等级达到"
                                             : "镶嵌宝石总等级达到";
            AddRow(what + std::to_string(level) + "级", now >= level,
                   std::to_string(now) + "/" + std::to_string(level));
        } else if (kind == "7") {
            // The fields parsed here serve the row text and the required count. The model receives
            // the whole entry and counts the matching pieces itself, and an unmet row reads 0/1
            // however many pieces are worn.
            const std::int32_t level = UnlockField(f, 1);
            const std::int32_t quality = UnlockField(f, 2);
            const std::int32_t count = UnlockField(f, 3);
            AddRow("穿戴" + std::to_string(count) + "件" + std::to_string(level) + "级" +
                       QualityName(quality) + (quality == 4 ? "" : "装"),
                   model->getConditionWeaponCount(entry) >= count, "0/1");
        }
    }
}

// A met row shows the tick and no count; an unmet row shows the count and no tick. Holding 3 of 5
// items gives "3/5", holding 5 gives the tick.
void DressUnlockPanel::AddRow(const std::string& content, bool met, const std::string& num) {
    if (!dressLimitItem || !dressLimitGrid) return;
    host::GameObject& row = host::GameObject::Instantiate(*dressLimitItem, dressLimitGrid);
    row.GetTransform().SetLocalScale({1, 1, 1});
    row.SetActive(true);
    CellWidget<host::Text>(row, "limitContent").text = content;
    CellWidget<host::Text>(row, "num").text = met ? std::string() : num;
    CellObject(row, "check").SetActive(met);
}

void DressUnlockPanel::DestroyRows() { SceneObjectUtility::removeAllChild(dressLimitGrid); }

// Take off is chosen when the hero's current look uses this appearance's resource. Cloth, wing and
// weapon also need a dressState of at least 1; a mount is judged by the resource alone. Without a
// hero the type's wearing word is used.
std::string DressUnlockPanel::getcontionStrByType(const DressVO& vo) {
    const DressPo* row = vo.po ? &*vo.po : nullptr;
    if (!row) return "穿上";
    const Hero* hero = TheHero();
    const CharacterVo* look = hero ? hero->characterVo.get() : nullptr;
    const bool worn = vo.dressState >= 1;
    switch (row->type) {
        case static_cast<std::int32_t>(DressType::CLOTH):
            return look && row->resourceId == look->modelAvatar && worn ? kTakeOff : "穿戴";
        case static_cast<std::int32_t>(DressType::RIDE):
            return look && row->resourceId == look->horseResourceId ? kTakeOff : "骑乘";
        case static_cast<std::int32_t>(DressType::WING):
            return look && row->resourceId == look->wingAvatar && worn ? kTakeOff : "穿上";
        case static_cast<std::int32_t>(DressType::WEAPON):
            return look && row->resourceId == look->weaponAvatar && worn ? kTakeOff : "装备";
        default:
            return "穿上";
    }
}

// Writes the label and, when styled, may switch the button to its yellow image. JudgeCondition has
// to restore the blue style first, since nothing here undoes an earlier yellow.
void DressUnlockPanel::ShowAction(ActionButton& action, const std::string& label, bool styled) {
    if (action.Text) action.Text->text = label;
    if (!styled) return;
    // A take-off stays plain; the other actions are drawn as offers.
    if (label != kTakeOff && action.yellow) {
        SetShown(action.yellow, true);
        if (action.button) action.button->targetGraphic = action.yellow;
    }
}

void DressUnlockPanel::JudgeCondition(const DressVOPtr& vo, std::int32_t period) {
    Bind();
    SetShown(conditionBtn, false);
    // The second button of the pair is not reset, because it is only ever labelled unstyled and so
    // never leaves its first look.
    for (ActionButton* action : {&single_, &wear_}) {
        if (action->button && action->blue) action->button->targetGraphic = action->blue;
        SetShown(action->yellow, false);
        SetShown(action->gray, false);
    }
    SetShown(condition_2_parent, false);
    if (!vo) return;
    DressViewProxy* model = Model();
    const std::string w = getcontionStrByType(*vo);
    const std::int32_t L = vo->dressLockState;
    // The period is covered by what is already held: with a month held (2), choosing week (1)
    // gives wear and renew, while choosing for ever (3) goes on to the unlock part below.
    if (L >= period) {
        // A basic appearance never offers a renewal, whatever its lock state, and its take-off
        // button is drawn gray instead of staying plain.
        if (IsBasic(vo->dressId)) {
            SetShown(conditionBtn, true);
            if (single_.Text) single_.Text->text = w;
            const bool off = w == kTakeOff;
            SetShown(single_.yellow, !off);
            SetShown(single_.gray, off);
            if (single_.button) single_.button->targetGraphic = off ? single_.gray : single_.yellow;
        } else if (L == 3) {
            SetShown(conditionBtn, true);
            ShowAction(single_, w, true);
        } else {
            SetShown(condition_2_parent, true);
            ShowAction(wear_, w, true);
            ShowAction(other_, kRenew, false);
        }
        return;
    }
    // A true answer from the model selects the find label; a false one, or no registered proxy,
    // selects unlock.
    const bool findOnly = model && model->checkOnlyItemEnough(ConditionOf(*vo, period));
    const std::string f = findOnly ? kFind : kUnlock;
    // A shorter period is still held, so the appearance can be worn while the longer one is
    // offered beside it. With nothing held there is only the offer.
    if (L > 0) {
        SetShown(condition_2_parent, true);
        ShowAction(wear_, w, true);
        ShowAction(other_, f, false);
    } else {
        SetShown(conditionBtn, true);
        ShowAction(single_, f, false);
    }
}

void DressUnlockPanel::onConditionClick(host::Button* button) {
    const double now = RealTime();
    // One time is shared by all three buttons, so a quick press on a second button is dropped as
    // well. It starts at minus infinity, which lets the first press through.
    if (now - clickTime < kClickGap) return;
    clickTime = now;
    if (!button || !chooseVO) return;
    DressViewProxy* model = Model();
    if (!model) return;
    const DressVO& vo = *chooseVO;
    const DressPo* row = vo.po ? &*vo.po : nullptr;
    std::string label;
    // The label is looked up by the button pressed; the branches below depend on it and not on
    // which of the three buttons it was.
    for (const ActionButton* action : {&single_, &wear_, &other_})
        if (action->button == button && action->Text) label = action->Text->text;
    const bool mount = row && row->type == static_cast<std::int32_t>(DressType::RIDE);
    // No condition for ever and nothing held yet: such an appearance can be had for a limited time
    // only.
    const bool limitedOnly = row && row->unlockCondition3.empty() && vo.dressLockState == 0;
    Hero* hero = TheHero();
    auto openPopup = [this](DressFrom from) {
        // The body holds the appearance first and its DressFrom second, and the period travels as
        // text, so a receiver has to read them in that order and form.
        NotifyFacade(N::DRESS_BUY_VIEW_OPEN, std::vector<std::any>{chooseVO, from},
                     std::to_string(chooseType));
    };
    if (Contains(label, kTakeOff)) {
        if (mount && hero) {
            // The hero's data and model change at once, before the request below is sent, so a
            // later getcontionStrByType already sees the mount as taken off.
            if (hero->characterVo) hero->characterVo->horseResourceId = 0;
            hero->removeHorseModel();
        }
        host::UserLines::Say("fashion: take off " + std::to_string(vo.dressId));
        model->UnDress(vo.dressId);
    } else if (Contains(label, kFind)) {
        if (chooseType == 3 && limitedOnly)
            PopTips::ShowPopTips("限时外观不能永久解锁");
        else
            openPopup(DressFrom::normal);
    } else if (Contains(label, kUnlock)) {
        if (chooseType == 3 && limitedOnly) {
            PopTips::ShowPopTips("限时外观不能永久解锁");
            return;
        }
        const std::string c = ConditionOf(vo, chooseType);
        // Marriage as the sole condition is checked here, so an unmarried player gets a hint and
        // no request is sent.
        if (c == "3") {
            if (MarriedForDress())
                model->unlockDress(vo.dressId, chooseType);
            else
                PopTips::ShowPopTips("结婚后才可以解锁该外观！");
        } else if (!model->checkOnlyItem(c)) {
            model->unlockDress(vo.dressId, chooseType);
        } else {
            openPopup(DressFrom::normal);
        }
        // This is reached whether a request was sent, the popup opened or the marriage hint shown;
        // only the refusal for limited-time appearances returns earlier.
        Novice(NoviceTrigger::Dress416);
    } else if (Contains(label, kRenew)) {
        const std::string c = ConditionOf(vo, chooseType);
        if (limitedOnly)
            PopTips::ShowPopTips("限时外观不能续费！");
        else if (!model->checkOnlyItem(c))
            model->reFeeDress(vo.dressId, chooseType);
        else
            openPopup(DressFrom::refee);
    } else {
        // Any label without one of the four texts above is a wearing word. A mount is put on the
        // hero locally first, then the request follows as for the other types.
        if (mount && row) {
            if (hero) {
                if (hero->characterVo) hero->characterVo->horseResourceId = row->resourceId;
                hero->addHorseModel(row->resourceId);
            }
            Novice(NoviceTrigger::OnClickRideHorse);
        }
        host::UserLines::Say("fashion: wear " + std::to_string(vo.dressId));
        model->DressOn(vo.dressId);
        if (row && row->type == static_cast<std::int32_t>(DressType::CLOTH))
            Novice(NoviceTrigger::OnClickBtnUnlock);
        Novice(NoviceTrigger::Dress418);
    }
}

// Gives the single label, or the pair joined as in "穿戴|续费". Buttons must be active in the
// hierarchy, so a hidden screen gives an empty text even if labels are set.
std::string DressUnlockPanel::ActionLabels() const {
    auto active = [](const host::Button* button) {
        return button && button->GetGameObject().ActiveInHierarchy();
    };
    if (active(conditionBtn) && single_.Text) return single_.Text->text;
    if (condition_2_parent && condition_2_parent->ActiveInHierarchy() && wear_.Text && other_.Text)
        return wear_.Text->text + "|" + other_.Text->text;
    return {};
}
