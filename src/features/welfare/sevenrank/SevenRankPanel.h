#pragma once

#include <array>
#include <functional>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class RawImage;
class Text;
}  // namespace host

// The seven-day ranking: a tab per day, the chosen day's list, the first player's name and look,
// the countdown to the day's settlement, the player's own place and value and the reward button.
class SevenRankPanel : public DeclaredView<SevenRankPanel> {
public:
    static constexpr const char* kAssetName = "SevenRankPanel";
    static constexpr const char* kPath = "UI/ActivityNotify/SevenRankPanel";
    static constexpr int kEveryFrames = 10;

    host::Button* m_BtnClose = nullptr;
    host::Text* m_TxtPlayer1Name = nullptr;
    host::RawImage* m_RawBody = nullptr;
    host::Text* m_TxtDay = nullptr;
    host::Text* m_TxtTime = nullptr;
    host::Button* m_BtnReward = nullptr;
    host::Text* m_TxtRewareState = nullptr;
    host::Text* m_TxtMineRank = nullptr;
    host::Text* m_TxtMineFightValue = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* m_MenuDl = nullptr;
    DynamicInfinityListRenderer* m_ContentDl = nullptr;
    // Run on every tenth frame while the panel lives; the mediator sets it.
    std::function<void()> UpdaterFun;

    static auto Widgets() {
        using V = SevenRankPanel;
        return std::array{
            Widget<&V::m_BtnClose>("m_BtnClose"),
            Widget<&V::m_TxtPlayer1Name>("m_TxtPlayer1Name"),
            Widget<&V::m_RawBody>("m_RawBody"),
            Widget<&V::m_TxtDay>("m_TxtDay"),
            Widget<&V::m_TxtTime>("m_TxtTime"),
            Widget<&V::m_BtnReward>("m_BtnReward"),
            Widget<&V::m_TxtRewareState>("m_TxtRewareState"),
            Widget<&V::m_TxtMineRank>("m_TxtMineRank"),
            Widget<&V::m_TxtMineFightValue>("m_TxtMineFightValue"),
        };
    }

    // The lists, and the reward button, the state label and the model hidden as at first showing.
    void BindParts();

protected:
    void Update() override;
};
