/*
 * Binds the gift-code panel when its open notification arrives, sends the typed or pasted code
 * through SettingProxy and turns a numeric result into a tip. OnOpen stores the panel handle that
 * OnGet and PopupTips look up again each time, so a panel that has gone ends OnGet early and costs
 * PopupTips only the clearing of the input.
 */
#include "settings/personal/Setting_CouponMediator.h"

#include <algorithm>

#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/system/Clipboard.h"
#include "host/widgets/CodePoints.h"
#include "settings/stored/SettingProxy.h"
#include "settings/window/SettingWindowViews.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

Setting_CouponMediator::Setting_CouponMediator() : TableMediator(NAME) { RegisterSettingWindowViews(); }

host::InterestTable<Setting_CouponMediator> Setting_CouponMediator::Interests() {
    return {{NotificationConstant::SETTINGUI_COUPONOPEN, &Setting_CouponMediator::OnOpen}};
}

Setting_CouponMediator* Setting_CouponMediator::Current() {
    return host::Registered<Setting_CouponMediator>();
}

std::string Setting_CouponMediator::ResultTip(std::int32_t result) {
    switch (result) {
        case 1:
            return "兑换成功";
        case 2:
            return "礼包码已使用";
        case 3:
            return "无效礼包码";
        case 4:
            return "本机已使用过此兑换码 ";
        case 5:
            return "等级不符";
        case 6:
            return "已领取过同类礼包,无法领取";
        case 7:
            return "此礼包码不存在";
        default:
            return "";
    }
}

std::string Setting_CouponMediator::WithoutBlanks(const std::string& text) {
    std::string code = text;
    // std::remove only moves the kept characters forward, and erase then cuts the leftover tail:
    // "AB 12 C" becomes "AB12C".
    code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
    return code;
}

void Setting_CouponMediator::OnOpen(const host::Notification& notification) {
    host::GameObject* const* object = notification.BodyAs<host::GameObject*>();
    // Either the body or the object pointer inside it may be null, so both are tested before the
    // component is looked up.
    auto* panel = object && *object ? (*object)->GetComponent<Setting_CouponPanel>() : nullptr;
    if (!panel) return;
    m_view = panel;
    panel->DeclareWidgets();
    panel->input->characterLimit = kCodeCharacters;
    panel->input->SetText("");
    LongPressEventTrigger& press = panel->longPress();
    // The trigger stays on the input's object between openings; without this, one press would
    // paste once for each earlier opening.
    press.onLongPress.RemoveAllListeners();
    host::Handle<Setting_CouponPanel> self(panel);
    press.onLongPress.AddListener([self] {
        Setting_CouponPanel* view = self.Get();
        if (!view) return;
        // Set only after a press has fired, so the first paste uses the trigger's previous
        // duration and later ones use 3.
        view->longPress().setDuration(kPastedThreshold);
        view->input->SetText(host::Clipboard::GetText());
    });
    BindClick(panel->Btn_get, self_, &Setting_CouponMediator::OnGet);
}

void Setting_CouponMediator::OnGet() {
    Setting_CouponPanel* view = m_view.Get();
    if (!view) return;
    const std::string& text = view->input->GetText();
    if (host::CodePoints::OnlyWhiteSpace(text)) {
        PopTips::ShowPopTips("请输入礼包码");
        return;
    }
    // The code itself is the player's secret until it is spent: it goes to the server only.
    if (SettingProxy* settings = SettingProxy::Current()) settings->GetCoupon(WithoutBlanks(text));
}

void Setting_CouponMediator::PopupTips(std::int32_t result) {
    // Only result 1 empties the input; after a refusal such as 3 the text stays for correction.
    if (result == 1)
        if (Setting_CouponPanel* view = m_view.Get()) view->input->SetText("");
    PopTips::ShowPopTips(ResultTip(result));
}
