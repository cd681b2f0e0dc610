/*
 * Runs the screen on which a player fills in and posts an envelope. A notification opens it for a
 * kind; when the view is ready it is wired, bound and filled, and each tab switch applies the
 * limits of its kind. Keypad keys arrive as notifications and edit the count or the value, and the
 * send button passes both to RedEnvelopeProxy, whose close notification hides the screen.
 * Callbacks hold self_ weakly and the handlers ask view() first, so one that fires after the
 * mediator or the screen has gone does nothing.
 */
#include "features/chat/envelope/RedEnvelopeSendMediator.h"

#include <algorithm>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeSendView.h"
#include "features/chat/envelope/RedEnvelopeType.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

// The length the message field counts: UTF-16 units, two for a character beyond the basic plane.
std::size_t Utf16Units(const std::string& text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes of UTF-8 are skipped, so just the first byte of a character counts. A
        // Chinese character of three bytes adds 1, and an emoji of four bytes, whose first byte is
        // 0xF0 or more, adds 2.
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

RedEnvelopeSendMediator::RedEnvelopeSendMediator()
    : TableMediator(NAME), self_(std::make_shared<RedEnvelopeSendMediator*>(this)) {
    redEnvelopeProxy = RedEnvelopeProxy::Current();
    UIViewLoader::RegisterView<RedEnvelopeSendView>(RedEnvelopeSendView::kAssetName,
                                                    {RedEnvelopeSendView::kAssetName});
}

// Nulling the pointee reaches holders that keep the shared pointer itself alive, for whom lock()
// would still succeed. That is why callbacks test *m as well as m.
RedEnvelopeSendMediator::~RedEnvelopeSendMediator() { *self_ = nullptr; }

host::InterestTable<RedEnvelopeSendMediator> RedEnvelopeSendMediator::Interests() {
    using M = RedEnvelopeSendMediator;
    return {
        {N::RED_ENVELOPE_SEND_UI_OPEN, &M::OnOpen},
        {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKeyboard},
        {N::RED_ENVELOPE_WELFARE_SEND_SUCCESS, &M::OnWelfareSent},
        {N::RED_ENVELOPE_SEND_UI_CLOSE, &M::hideView},
    };
}

void RedEnvelopeSendMediator::OnOpen(std::int32_t type) {
    // The proxy may not have been registered yet when the mediator was built, so it is looked up
    // again here.
    if (!redEnvelopeProxy) redEnvelopeProxy = RedEnvelopeProxy::Current();
    // The kind is captured by value because the view may become ready after this method has
    // returned.
    OpenScreenFor<RedEnvelopeSendView>(
        self_, kPath, {CanvasLayerOption::Game, true, true, false},
        [type](RedEnvelopeSendMediator& m, RedEnvelopeSendView& view) { m.OnViewReady(view, type); });
}

// The order matters: Wire comes before Bind attaches listeners to the widgets, and view_ must be
// set before showView, which returns at once without a view. The log line comes last, as showView
// is what sets the audience it reports.
void RedEnvelopeSendMediator::OnViewReady(RedEnvelopeSendView& view, std::int32_t type) {
    view.Wire();
    view_ = &view;
    Bind(view);
    showView(type);
    host::UserLines::Say("envelope: sending screen for the " +
                         std::string(view.sendType == RedEnvelopeSendType::GUILD ? "guild" : "world"));
}

void RedEnvelopeSendMediator::Bind(RedEnvelopeSendView& view) {
    std::weak_ptr<RedEnvelopeSendMediator*> weak = self_;
    BindClick(view.btnSend, weak, [](RedEnvelopeSendMediator& m) { m.send(); });
    BindClick(view.btnClose, weak, [](RedEnvelopeSendMediator& m) { m.hideView(); });
    BindClick(view.btnInputNum, weak, [](RedEnvelopeSendMediator& m) { m.OpenKeypad(true); });
    BindClick(view.btnInputValue, weak, [](RedEnvelopeSendMediator& m) { m.OpenKeypad(false); });
    // Switching tabs also fires the tab being left, with on false; without that test the old kind
    // could be applied over the new one. The weak pointer and the kind are captured by value
    // because the listener outlives this method.
    const auto tab = [weak](host::Toggle* toggle, std::int32_t type) {
        toggle->onValueChanged.AddListener([weak, type](bool on) {
            const auto m = weak.lock();
            if (!on || !m || !*m || !(*m)->view()) return;
            if (type == RedEnvelopeType::WELFARE)
                (*m)->showWelfare();
            else
                (*m)->setViewByType(type);
        });
    };
    tab(view.tgNormal1, RedEnvelopeType::NORMAL);
    tab(view.tgNormal2, RedEnvelopeType::NORMAL);
    tab(view.tgLuck1, RedEnvelopeType::LUCK);
    tab(view.tgLuck2, RedEnvelopeType::LUCK);
    tab(view.tgKey1, RedEnvelopeType::KEY);
    tab(view.tgKey2, RedEnvelopeType::KEY);
    tab(view.tgWelfare2, RedEnvelopeType::WELFARE);
    // This callback needs the view alone, not the mediator. It reads redType when it runs, so the
    // money text follows the tab chosen by then.
    host::Handle<RedEnvelopeSendView> shown(&view);
    view.onStepped = [shown] {
        if (shown) shown->setTxtMoneyByType(shown->redType);
    };
}

void RedEnvelopeSendMediator::showView(std::int32_t type) {
    RedEnvelopeSendView* shown = view();
    if (!shown) return;
    shown->redType = type;
    shown->setToggle(type);
    setConstraint(type);
    RedEnvelopeProxy::RefreshOwnGuild();
    // The audience comes from the proxy, so the screen opens on the one last used; without a proxy
    // it is the world.
    shown->setSendType(redEnvelopeProxy ? redEnvelopeProxy->sendType : RedEnvelopeSendType::WORLD);
    shown->setTxtMoneyByType(type);
    // Drops a packet picked at an earlier showing, which would otherwise be posted without a new
    // choice.
    if (redEnvelopeProxy) redEnvelopeProxy->_willSendWelfareIdx = 0;
}

// All three limits depend on the kind and have to change together. KEY gives 10 for both least and
// most shares, and welfare gives 0 throughout.
void RedEnvelopeSendMediator::setConstraint(std::int32_t type) {
    RedEnvelopeSendView* shown = view();
    if (!shown) return;
    shown->setMinNum(RedEnvelopeProxy::getMinNumByType(type));
    shown->setMinGold(RedEnvelopeProxy::getMinGoldByType(type));
    shown->MaxNum = RedEnvelopeProxy::getMaxNumByType(type);
}

void RedEnvelopeSendMediator::setViewByType(std::int32_t type) {
    RedEnvelopeSendView* shown = view();
    if (!shown) return;
    setConstraint(type);
    // Key and send read redType from the view, so it must change along with the limits, or later
    // digits would be held to the old kind's range.
    shown->redType = type;
    shown->setTxtMoneyByType(type);
    shown->setWelfareView(type);
}

// Applies the kind first, then fills the rows, and attaches the listeners last, because
// listItemView has to hold the rows by then.
void RedEnvelopeSendMediator::showWelfare() {
    setViewByType(RedEnvelopeType::WELFARE);
    RedEnvelopeSendView* shown = view();
    if (!shown || !redEnvelopeProxy) return;
    shown->showWelfareRed(redEnvelopeProxy->listRedEnvelopeWelfare);
    shown->showTips(redEnvelopeProxy->listRedEnvelopeWelfare);
    std::weak_ptr<RedEnvelopeSendMediator*> weak = self_;
    for (const auto& row : shown->listItemView) {
        if (!row) continue;
        host::Handle<RedEnvelopeWelfareItemView> item = row;
        row->tg->onValueChanged.AddListener([weak, item](bool on) {
            const auto m = weak.lock();
            // Only a row switched on writes its index; one switched off leaves the choice as it
            // was. The row's data is read at the time of the event and not captured.
            if (on && m && *m && (*m)->redEnvelopeProxy && item && item->data)
                (*m)->redEnvelopeProxy->_willSendWelfareIdx = item->data->idx;
        });
    }
    // The choice starts over each time the tab is shown; until a row is picked, the proxy looks
    // for a packet with index 0.
    redEnvelopeProxy->_willSendWelfareIdx = 0;
}

void RedEnvelopeSendMediator::OpenKeypad(bool forCount) {
    RedEnvelopeSendView* shown = view();
    if (!shown) return;
    // Restarts the digit count, so the next digit replaces the field's old number instead of
    // extending it.
    inputcount = 0;
    host::Image* root = forCount ? shown->numRoot : shown->valueRoot;
    SendNotification(N::SMALL_KEYBOARD_VIEW_SHOW, &root->GetGameObject(),
                     forCount ? kNumSource : kValueSource);
}

void RedEnvelopeSendMediator::OnKeyboard(const host::Notification& notification) {
    const std::string source = notification.Type().value_or("");
    // The source string tells which field the keypad was opened for, and a key meant for another
    // user of the keypad is ignored here.
    if (source != kNumSource && source != kValueSource) return;
    // The pointer form of any_cast gives null for a body of another type, where the reference form
    // would throw.
    const auto* key = std::any_cast<std::int32_t>(&notification.Body());
    if (key) Key(source == kNumSource, *key);
}

void RedEnvelopeSendMediator::Key(bool forCount, std::int32_t key) {
    RedEnvelopeSendView* shown = view();
    if (!shown) return;
    const std::int32_t type = shown->redType;
    const std::int32_t current = forCount ? shown->getNum() : shown->getValue();
    const auto write = [&](std::int32_t n) {
        if (forCount)
            shown->setNum(n);
        else
            shown->setValue(n);
    };
    switch (static_cast<SmallKeyValue>(key)) {
        case SmallKeyValue::Back:
            // Both fields fall back to the kind's least share count, the total included.
            write(std::max(RedEnvelopeProxy::getMinNumByType(type), current / 10));
            break;
        case SmallKeyValue::Sure:
            if (forCount)
                write(std::clamp(current, RedEnvelopeProxy::getMinNumByType(type),
                                 std::max(RedEnvelopeProxy::getMinNumByType(type),
                                          RedEnvelopeProxy::getMaxNumByType(type))));
            else
                write(std::clamp(current, RedEnvelopeProxy::getMinGoldByType(type),
                                 std::max(RedEnvelopeProxy::getMinGoldByType(type), shown->MaxGold)));
            break;
        case SmallKeyValue::Null:
            return;
        default: {
            if (key < 0 || key > 9) return;
            ++inputcount;
            if (inputcount == 1) {
                if (key == 0) return;
                // The first digit since the keypad opened replaces the field.
                if (forCount)
                    shown->txtNum->text = std::to_string(key);
                else
                    shown->txtValue->text = std::to_string(key);
            } else {
                if (key == 0 && current == 0) return;
                // The helpers below take an increase, not a new number. Appending 5 to 12 should
                // give 125, so the increase is 5 + 9 * 12 = 113, and 12 + 113 = 125.
                const std::int32_t add = key + 9 * current;
                if (forCount)
                    shown->numAddInMax(add, RedEnvelopeProxy::getMaxNumByType(type));
                else
                    shown->valueAddInMax(add, shown->MaxGold);
            }
            break;
        }
    }
    // Reached after each key that may have changed a field, so the money text keeps up; ignored
    // keys have returned earlier.
    shown->setTxtMoneyByType(type);
}

void RedEnvelopeSendMediator::send() {
    RedEnvelopeSendView* shown = view();
    if (!shown || !redEnvelopeProxy) return;
    const std::string text = shown->inputKey->GetText();
    // Text of exactly kMaxText units passes. The count is in UTF-16 units because the byte length
    // would refuse Chinese text at a third of the limit.
    if (Utf16Units(text) > kMaxText) {
        PopTips::ShowPopTips("输入字符不能超过" + std::to_string(kMaxText) + "个字符");
        return;
    }
    // Count comes before value here, as sendRedEnvelope expects. Balance, minimum and guild checks
    // are left to the proxy.
    redEnvelopeProxy->sendRedEnvelope(shown->redType, shown->getNum(), shown->getValue(), text);
}

void RedEnvelopeSendMediator::OnWelfareSent(std::int32_t idx) {
    // Takes the row off the screen only; the proxy's welfare list is not touched.
    if (RedEnvelopeSendView* shown = view()) shown->removeItemView(idx);
}

void RedEnvelopeSendMediator::hideView() {
    RedEnvelopeSendView* shown = view();
    if (!shown) return;
    // Cleared before HideUI, so a second call, such as a close notification after the close
    // button, finds no view and returns.
    view_ = nullptr;
    UIManager::HideUI(shown->uiAssetName(), true, true);
}
