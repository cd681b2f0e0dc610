/*
 * Pairs each of the window's widget pointers with a path in its layout through Widgets(). The
 * class passes itself to DeclaredView as the template argument and holds no behaviour of its own.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The help-support window: start and stop, the animated line while helping, the three progress
// lines and the three option switches.
class TeamHelpPanel : public DeclaredView<TeamHelpPanel> {
public:
    static constexpr const char* kAssetName = "TeamHelpPanel";
    static constexpr const char* kPath = "UI/TeamUI/TeamHelpPanel";

    host::Button* m_BtnClose = nullptr;
    host::Button* m_BtnStart = nullptr;
    host::Button* m_BtnStop = nullptr;
    host::Text* m_GoTxtAni = nullptr;
    host::Text* m_TxtReward0 = nullptr;
    host::Text* m_TxtReward1 = nullptr;
    host::Text* m_TxtReward2 = nullptr;
    host::Toggle* m_ToggleSet0 = nullptr;
    host::Toggle* m_ToggleSet1 = nullptr;
    host::Toggle* m_ToggleSet2 = nullptr;

    // A new widget needs both a field above and an entry here, since an entry is what links the
    // pointer to its path.
    static auto Widgets() {
        using V = TeamHelpPanel;
        // std::array deduces its length and element type from this list, so an added line needs no
        // count changed, but every entry must have the same type whether its field is a button, a
        // text or a toggle.
        return std::array{
            Widget<&V::m_BtnClose>("BG/CommonTitle/BtnClose"),
            Widget<&V::m_BtnStart>("BG/BtnStart"),
            Widget<&V::m_BtnStop>("BG/BtnStop"),
            Widget<&V::m_GoTxtAni>("BG/TxtAni"),
            Widget<&V::m_TxtReward0>("BG/Reward0/Txt"),
            Widget<&V::m_TxtReward1>("BG/Reward1/Txt"),
            Widget<&V::m_TxtReward2>("BG/Reward2/Txt"),
            Widget<&V::m_ToggleSet0>("BG/Set0"),
            Widget<&V::m_ToggleSet1>("BG/Set1"),
            Widget<&V::m_ToggleSet2>("BG/Set2"),
        };
    }
};
