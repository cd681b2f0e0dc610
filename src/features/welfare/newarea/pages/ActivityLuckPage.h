#pragma once

#include <functional>

#include "ui/view/BaseUIView.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The luck-draw page of the event window: the draws left, the next draw's price and three lines,
// the player's jade and silver ingot, the time left, the draw button and the effect's place.
class ActivityLuckPage : public BaseUIView {
public:
    static constexpr const char* kAssetName = "ActivityLuckPage";
    static constexpr const char* kPath = "UI/ActivityNotify/ActivityLuckPage";

    host::Text* m_TxtLeftCount = nullptr;
    host::Button* m_BtnConfirm = nullptr;
    host::Text* m_TxtCoin = nullptr;
    host::Text* m_TxtCoinBind = nullptr;
    host::GameObject* m_GoT = nullptr;
    host::Text* m_TxtLb1 = nullptr;
    host::Text* m_TxtLb2 = nullptr;
    host::Text* m_TxtLb3 = nullptr;
    host::Text* m_TxtNeed = nullptr;
    host::Text* m_TxtLeftTime = nullptr;
    host::GameObject* m_GoEnable = nullptr;
    host::GameObject* m_GoDisable = nullptr;
    host::GameObject* m_GoEffectContainer = nullptr;
    host::GameObject* m_GoRedPoint = nullptr;
    // Run every frame while the page lives; the mediator sets it.
    std::function<void()> UpdaterFun;

    // Finds or builds the parts. Once.
    void BindParts();

protected:
    void Update() override;

private:
    bool bound_ = false;
};
