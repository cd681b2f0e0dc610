#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
class NumReadingPanel;
namespace host {
class Button;
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace host

// The target selection screen: catalogs on the left, their activities with variant switches, the
// level range with its wheels, the automatic-match switch and the confirm button.
class TeamTargetSelectPanel : public DeclaredView<TeamTargetSelectPanel> {
public:
    static constexpr const char* kAssetName = "TeamTargetSelectPanel";
    static constexpr const char* kPath = "UI/TeamUI/TeamTargetSelectPanel";
    static constexpr const char* kCatalogCellPath = "UI/TeamUI/TeamTargetCatalogItem";
    static constexpr const char* kTargetCellPath = "UI/TeamUI/TeamTargetItem";

    host::Button* m_BtnClose = nullptr;
    host::Button* m_BtnSelectLv = nullptr;
    host::Button* m_BtnOk = nullptr;
    host::Toggle* m_ToggleAutoMatch = nullptr;
    // Found or made by BindParts.
    host::GameObject* m_GoLimitContainer = nullptr;
    host::GameObject* m_GoToggleContainer = nullptr;
    DynamicInfinityListRenderer* m_DyListLeft = nullptr;
    DynamicInfinityListRenderer* m_DyListContent = nullptr;
    host::RectTransform* m_RectDLContent = nullptr;
    host::Text* m_TxtSelectLv = nullptr;
    // Made by the level button, gone when the player taps its background.
    host::Handle<NumReadingPanel> m_NumReadingPanel;

    // The chosen range (minimum, maximum).
    std::pair<std::int32_t, std::int32_t> m_V2num{0, 0};

    static auto Widgets() {
        using V = TeamTargetSelectPanel;
        return std::array{
            Widget<&V::m_BtnClose>("BG/BtnClose"),
            Widget<&V::m_BtnSelectLv>("BG/GoLimitContainer/BtnSelectLv"),
            Widget<&V::m_BtnOk>("BG/BtnOk"),
            Widget<&V::m_ToggleAutoMatch>("BG/GoToggleContainer/ToggleAutoMatch"),
        };
    }

    void BindParts();
    void SetLevelLimitText(std::int32_t min, std::int32_t max);
    // Lays the screen out for the caller (TeamTargetSelectMediator::OpenMode).
    void SetOpenPanelMode(std::int32_t mode);
};
