#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class Text;
}  // namespace host

// The level-rush announcement: the breakthrough's title, the list of what it unlocks, and the
// close, "later" and "go" buttons.
class LevelRushPanel : public DeclaredView<LevelRushPanel> {
public:
    static constexpr const char* kAssetName = "LevelRushPanel";
    static constexpr const char* kUIPath = "UI/NewTask/LevelRushPanel";
    static constexpr const char* kCellPath = "UI/NewTask/LevelRushItem";

    DynamicInfinityListRenderer* m_Dl = nullptr;
    host::Button* m_BtnClose = nullptr;
    host::Text* m_TxtTitle = nullptr;
    host::Button* m_BtnThink = nullptr;
    host::Button* m_BtnGo = nullptr;

    static auto Widgets() {
        using V = LevelRushPanel;
        return std::array{
            Widget<&V::m_BtnClose>("m_BtnClose"),
            Widget<&V::m_TxtTitle>("m_TxtTitle"),
            Widget<&V::m_BtnThink>("m_BtnThink"),
            Widget<&V::m_BtnGo>("m_BtnGo"),
        };
    }

    // Finds or builds the widgets and the list; once per view.
    void BindParts();
};
