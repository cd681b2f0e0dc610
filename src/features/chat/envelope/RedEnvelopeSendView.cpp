/*
 * Keeps the sending screen's numbers in its text labels: steps and setters write them there, and
 * the getters parse them back. Wire connects the step buttons once; a step clamps the label
 * through AddInMax or SubInMin and then calls onStepped, so the owner can refresh whatever depends
 * on the numbers. The public setters call DeclareWidgets before touching a widget, while the
 * getters answer 0 if a label is absent or unreadable. Welfare rows are components of their own
 * that fill themselves from a packet and rewrite their countdown about once a second.
 */
#include "features/chat/envelope/RedEnvelopeSendView.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/log/DebugUtil.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"

namespace {

// The item whose name a welfare row shows when its packet has an empty awardItem.
constexpr std::int32_t kIngot = 100004;

std::string TwoDigits(long long n) {
    // Large enough for the longest long long with its sign and terminator. The format pads but
    // does not cut: 7 gives "07", 123 stays "123".
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", n);
    return buffer;
}

}  // namespace

void RedEnvelopeWelfareItemView::Build() {
    host::GameObject& row = GetGameObject();
    tg = &RowWidget<host::Toggle>(row, "", "Toggle");
    imgQuality = &RowWidget<host::Image>(row, "Quality", "Image");
    imgIcon = &RowWidget<host::Image>(row, "Quality/Icon", "Image");
    txtName = &RowWidget<host::Text>(row, "NameBG/TxtName", "Text");
    txtLeftTime = &RowWidget<host::Text>(row, "TxtLeftTime", "Text");
    txtNum = &RowWidget<host::Text>(row, "TxtNum", "Text");
}

// The pictures come from awardIcon and the name from awardItem, so one can be missing without the
// other. The countdown is not written here; Update does that once a second of frame time has
// gathered.
void RedEnvelopeWelfareItemView::showView(const RedEnvelopeWelfareVO& packet) {
    Build();
    data = packet;
    StaticDataManager& tables = StaticDataManager::Instance();
    if (const NewItemPo* icon = tables.GetStaticData<NewItemPo>(packet.awardIcon)) {
        if (const auto sprite = icon->GetItemIcon()) imgIcon->sprite = *sprite;
        if (const auto frame = icon->GetQualityBgSprite()) imgQuality->sprite = *frame;
    }
    txtNum->text = "红包个数" + std::to_string(packet.awardNum) + "个";
    // Cleared first, so the two early ways out below leave an empty name, not that of a packet
    // shown before.
    txtName->text.clear();
    const std::optional<std::int32_t> itemId = packet.awardItem.empty()
                                                   ? std::optional<std::int32_t>(kIngot)
                                                   : StringUtil::TryParseInt(packet.awardItem);
    if (!itemId) {
        DebugUtil::log("成长基金图片配置错误", DebugUtil::ERROR);
        return;
    }
    if (const NewItemPo* item = tables.GetStaticData<NewItemPo>(*itemId))
        txtName->text = KitLite::GetItemName(item, nullptr);
}

void RedEnvelopeWelfareItemView::writeLeftTime() {
    if (!data || !txtLeftTime) return;
    // Both ends are local times of the same zone, so the zone drops out of the difference.
    const long long left = data->expireTime - GameApp::getServerTime() / 1000;
    // With 93784 seconds left, 26 hours become 2 after the day is dropped, then 3 minutes and 4
    // seconds: "02:03:04".
    const long long hours = (left / 3600) % 24;
    const long long minutes = (left / 60) % 60;
    const long long seconds = left % 60;
    txtLeftTime->text = TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void RedEnvelopeWelfareItemView::Update() {
    updateTime += static_cast<float>(host::Engine::Require().Time().deltaTime);
    if (updateTime < 1) return;
    writeLeftTime();
    // The part beyond one second is dropped without harm, because the countdown is worked out from
    // expireTime each time and not from this counter.
    updateTime = 0;
}

void RedEnvelopeSendView::Wire() {
    DeclareWidgets();
    // A second pass would add the listeners again, and one tap would then step twice.
    if (wired_) return;
    wired_ = true;
    for (host::Toggle* tab : {tgLuck1, tgNormal1, tgKey1}) {
        tg1->Register(*tab);
        tab->group = tg1;
    }
    for (host::Toggle* tab : {tgLuck2, tgNormal2, tgKey2, tgWelfare2}) {
        tg2->Register(*tab);
        tab->group = tg2;
    }
    host::Handle<RedEnvelopeSendView> self(this);
    // The bound is passed as a pointer to member and read when the step happens, so a minimum or
    // maximum changed after Wire still applies. The handle guards against a listener that outlives
    // the view.
    const auto step = [self](void (RedEnvelopeSendView::*by)(std::int32_t, std::int32_t), std::int32_t amount,
                             std::int32_t RedEnvelopeSendView::*bound) {
        return [self, by, amount, bound] {
            if (!self) return;
            (self.Get()->*by)(amount, self.Get()->*bound);
            if (self->onStepped) self->onStepped();
        };
    };
    BindStep(btnNumSub, step(&RedEnvelopeSendView::numSubInMin, 10, &RedEnvelopeSendView::MinNum));
    BindStep(btnNumAdd, step(&RedEnvelopeSendView::numAddInMax, 10, &RedEnvelopeSendView::MaxNum));
    BindStep(btnValueSub, step(&RedEnvelopeSendView::valueSubInMin, 100, &RedEnvelopeSendView::MinGold));
    // Written out because MaxGold is const, and a pointer to a const member does not convert to
    // the helper's parameter type.
    BindStep(btnValueAdd, [self] {
        if (!self) return;
        self->valueAddInMax(100, self->MaxGold);
        if (self->onStepped) self->onStepped();
    });
}

void RedEnvelopeSendView::BindStep(host::Button* button, std::function<void()> step) {
    auto& trigger = button->GetGameObject().GetOrAddComponent<LongPressEventTrigger>();
    host::Handle<RedEnvelopeSendView> self(this);
    // A hold steps from here at the pace presscheck allows. It sets pressed even when no step is
    // due, which tells onLeave that the gesture was a hold.
    trigger.onLongPress.AddListener([self, step] {
        if (!self) return;
        self->pressed = true;
        if (self->presscheck()) step();
    });
    trigger.onLeave.AddListener([self, step] {
        if (!self) return;
        // No long press came before, so this was a short tap and earns its single step. After a
        // hold nothing more is added, and the flag is reset for the next gesture.
        if (!self->pressed) step();
        self->pressed = false;
    });
}

bool RedEnvelopeSendView::presscheck() {
    const float now = static_cast<float>(host::Engine::Require().Time().time);
    // With the last step at 10.0, a call at 10.4 is refused and one at 10.6 passes. The four
    // buttons share lastTime, and taps neither consult nor change it.
    if (now - lastTime <= kHoldStep) return false;
    lastTime = now;
    return true;
}

// Selects the kind in both tab groups, so it stays the same when the screen changes between world
// and guild. Welfare has a tab in the guild group alone; a kind without a tab falls back to luck.
void RedEnvelopeSendView::setToggle(std::int32_t type) {
    DeclareWidgets();
    switch (type) {
        case RedEnvelopeType::NORMAL:
            tgNormal1->SetIsOn(true);
            tgNormal2->SetIsOn(true);
            break;
        case RedEnvelopeType::KEY:
            tgKey1->SetIsOn(true);
            tgKey2->SetIsOn(true);
            break;
        case RedEnvelopeType::WELFARE:
            tgWelfare2->SetIsOn(true);
            break;
        default:
            tgLuck1->SetIsOn(true);
            tgLuck2->SetIsOn(true);
            break;
    }
}

void RedEnvelopeSendView::setSendType(std::int32_t type) {
    DeclareWidgets();
    // An unknown audience leaves sendType and the visible tabs as they were.
    if (type != RedEnvelopeSendType::WORLD && type != RedEnvelopeSendType::GUILD) return;
    sendType = type;
    const bool world = type == RedEnvelopeSendType::WORLD;
    tg1->GetGameObject().SetActive(world);
    worldBG->GetGameObject().SetActive(world);
    tg2->GetGameObject().SetActive(!world);
    guildBG->GetGameObject().SetActive(!world);
}

void RedEnvelopeSendView::setWelfareView(std::int32_t type) {
    DeclareWidgets();
    const bool welfare = type == RedEnvelopeType::WELFARE;
    normalLayout->GetGameObject().SetActive(!welfare);
    welfareLayout->GetGameObject().SetActive(welfare);
}

void RedEnvelopeSendView::setTxtMoneyByType(std::int32_t type) {
    DeclareWidgets();
    const std::int32_t count = getNum();
    // The value label counts in hundreds, so 50 there means a total of 5000. Widening before the
    // multiplication keeps a large typed number from overflowing.
    const std::int64_t total = static_cast<std::int64_t>(getValue()) * 100;
    if (type == RedEnvelopeType::NORMAL) {
        txtMoney->text = "单个红包金额：";
        // Integer division drops the remainder: 10000 over 3 shares shows 3333. A count of 0,
        // which getNum also returns for unreadable text, shows 0 instead of dividing by it.
        // Welfare matches neither branch and leaves both texts alone.
        txtMoneyValue->text = std::to_string(count == 0 ? 0 : total / count);
    } else if (type == RedEnvelopeType::LUCK || type == RedEnvelopeType::KEY) {
        txtMoney->text = "红包金额：";
        txtMoneyValue->text = std::to_string(total);
    }
}

// Also overwrites the shown count with the minimum, so a count meant to survive has to be set
// afterwards.
void RedEnvelopeSendView::setMinNum(std::int32_t n) {
    DeclareWidgets();
    MinNum = n;
    txtNum->text = std::to_string(n);
}

void RedEnvelopeSendView::setMinGold(std::int32_t n) {
    DeclareWidgets();
    MinGold = n;
    txtValue->text = std::to_string(n);
}

void RedEnvelopeSendView::setNum(std::int32_t n) {
    DeclareWidgets();
    // Zero means no change: the number already shown stays.
    if (n != 0) txtNum->text = std::to_string(n);
}

std::int32_t RedEnvelopeSendView::getNum() const {
    return txtNum ? StringUtil::TryParseInt(txtNum->text).value_or(0) : 0;
}

void RedEnvelopeSendView::setValue(std::int32_t n) {
    DeclareWidgets();
    if (n != 0) txtValue->text = std::to_string(n);
}

std::int32_t RedEnvelopeSendView::getValue() const {
    return txtValue ? StringUtil::TryParseInt(txtValue->text).value_or(0) : 0;
}

void RedEnvelopeSendView::AddInMax(host::Text& field, std::int32_t add, std::int32_t max) {
    const std::optional<std::int32_t> current = StringUtil::TryParseInt(field.text);
    if (!current) return;
    // Summed in 64 bits so that a number near the int32 limit cannot wrap before it is clamped.
    // With 95 shown, a step of 10 and a maximum of 100, the sum 105 brings the tip and the label
    // gets 100. Landing exactly on the maximum tips as well.
    const std::int64_t next = static_cast<std::int64_t>(*current) + add;
    if (next >= max) PopTips::ShowPopTips(kMaxTip);
    field.text = std::to_string(std::min<std::int64_t>(max, next));
}

void RedEnvelopeSendView::SubInMin(host::Text& field, std::int32_t sub, std::int32_t min) {
    const std::optional<std::int32_t> current = StringUtil::TryParseInt(field.text);
    // Text that is not a number is left untouched, with no tip.
    if (!current) return;
    const std::int64_t next = static_cast<std::int64_t>(*current) - sub;
    if (next <= min) PopTips::ShowPopTips(kMinTip);
    field.text = std::to_string(std::max<std::int64_t>(min, next));
}

// These four use the labels directly, so DeclareWidgets must have run before; Wire sees to that
// for the buttons.
void RedEnvelopeSendView::numAddInMax(std::int32_t add, std::int32_t max) { AddInMax(*txtNum, add, max); }
void RedEnvelopeSendView::numSubInMin(std::int32_t sub, std::int32_t min) { SubInMin(*txtNum, sub, min); }
void RedEnvelopeSendView::valueAddInMax(std::int32_t add, std::int32_t max) { AddInMax(*txtValue, add, max); }
void RedEnvelopeSendView::valueSubInMin(std::int32_t sub, std::int32_t min) { SubInMin(*txtValue, sub, min); }

void RedEnvelopeSendView::showWelfareRed(const std::optional<std::vector<RedEnvelopeWelfareVO>>& list) {
    DeclareWidgets();
    // No list at all keeps the present rows, whereas an empty list goes on to remove them.
    if (!list) return;
    listItemView.clear();
    host::GameObject& content = tGroup->GetGameObject();
    SceneObjectUtil::removeAllChild(&content);
    for (const RedEnvelopeWelfareVO& packet : *list) {
        host::GameObject& row = host::GameObject::Create(welfareItem->GetGameObject().Name(), &content);
        row.SetActive(true);
        auto& item = row.AddComponent<RedEnvelopeWelfareItemView>();
        // The toggle has to exist before it can join the group below, so the widgets are built
        // ahead of showView, which calls Build again.
        item.Build();
        listItemView.emplace_back(&item);
        tGroup->Register(*item.tg);
        item.tg->group = tGroup;
        item.showView(packet);
    }
}

void RedEnvelopeSendView::showTips(const std::optional<std::vector<RedEnvelopeWelfareVO>>& list) {
    DeclareWidgets();
    tips->GetGameObject().SetActive(!list || list->empty());
}

void RedEnvelopeSendView::removeItemView(std::int64_t idx) {
    const auto found = std::find_if(listItemView.begin(), listItemView.end(), [idx](const auto& row) {
        // The handle is tested first because a row may have been destroyed elsewhere, and data is
        // empty until showView has run.
        return row && row->data && row->data->idx == idx;
    });
    if (found == listItemView.end()) return;
    // The object is fetched before the erase, which invalidates the iterator that leads to it.
    host::GameObject& object = (*found)->GetGameObject();
    listItemView.erase(found);
    host::Engine::Destroy(object);
}
