#pragma once

#include <array>
#include <functional>

#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The luck-draw page of the event window: the draws left, the next draw's price and three lines,
// the player's jade and silver ingot, the time left, the draw button and the effect's place.
class ActivityLuckPage : public DeclaredCell<ActivityLuckPage, BaseUIView> {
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

    static auto Widgets() {
        return std::array{
            ObjectAt<&ActivityLuckPage::m_GoEnable>("m_GoEnable"),
            ObjectAt<&ActivityLuckPage::m_GoDisable>("m_GoDisable"),
            Widget<&ActivityLuckPage::m_TxtLeftCount>("m_GoEnable/m_TxtLeftCount"),
            Widget<&ActivityLuckPage::m_BtnConfirm>("m_GoEnable/m_BtnConfirm"),
            Widget<&ActivityLuckPage::m_TxtCoin>("m_TxtCoin"),
            Widget<&ActivityLuckPage::m_TxtCoinBind>("m_TxtCoinBind"),
            ObjectAt<&ActivityLuckPage::m_GoT>("m_GoT"),
            Widget<&ActivityLuckPage::m_TxtLb1>("m_GoEnable/m_TxtLb1"),
            Widget<&ActivityLuckPage::m_TxtLb2>("m_GoEnable/m_TxtLb2"),
            Widget<&ActivityLuckPage::m_TxtLb3>("m_GoEnable/m_TxtLb3"),
            Widget<&ActivityLuckPage::m_TxtNeed>("m_GoEnable/m_TxtNeed"),
            Widget<&ActivityLuckPage::m_TxtLeftTime>("m_TxtLeftTime"),
            ObjectAt<&ActivityLuckPage::m_GoEffectContainer>("m_GoEffectContainer"),
            ObjectAt<&ActivityLuckPage::m_GoRedPoint>("m_GoEnable/m_BtnConfirm/m_GoRedPoint"),
        };
    }

protected:
    void Update() override;
};
