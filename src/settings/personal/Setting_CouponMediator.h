#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "settings/personal/Setting_CouponPanel.h"

namespace host {
class GameObject;
}

// The gift-code tab: sends a code with its blanks taken out and shows the server's result as a tip.
class Setting_CouponMediator : public host::TableMediator<Setting_CouponMediator> {
public:
    static constexpr const char* NAME = "Setting_CouponMediator";
    // The long press that pastes the clipboard, once it fired.
    static constexpr float kPastedThreshold = 3;
    // What the code's input takes, far below what a request's text can carry.
    static constexpr int kCodeCharacters = 32;

    Setting_CouponMediator();
    static host::InterestTable<Setting_CouponMediator> Interests();
    // The facade's gift-code mediator, or none.
    static Setting_CouponMediator* Current();

    // The tip of a server result; the empty text for a result it does not know.
    static std::string ResultTip(std::int32_t result);
    // The code as it goes out: every blank (U+0020) removed, other white space kept.
    static std::string WithoutBlanks(const std::string& text);

    // The server's result: success clears the input when the tab still exists; every result is
    // shown as its tip, the tab open or not.
    void PopupTips(std::int32_t result);

    Setting_CouponPanel* View() const { return m_view.Get(); }

private:
    void OnOpen(const host::Notification& notification);
    void OnGet();

    host::Handle<Setting_CouponPanel> m_view;
    // What the get button calls through: a panel that outlives its mediator calls nobody.
    std::shared_ptr<Setting_CouponMediator*> self_ = std::make_shared<Setting_CouponMediator*>(this);
};
