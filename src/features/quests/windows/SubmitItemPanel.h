#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class Text;
class Toggle;
}  // namespace host

// The item submission window: the item to hand over (one cell), the receiver in the title, the
// automatic-submission toggle and its countdown line, and the close button.
class SubmitItemPanel : public DeclaredView<SubmitItemPanel> {
public:
    static constexpr const char* kAssetName = "SubmitItemPanel";
    static constexpr const char* kUIPath = "UI/NewTask/SubmitItemPanel";
    static constexpr const char* kCellPath = "UI/NewTask/SubmitItem";

    DynamicInfinityListRenderer* m_DList = nullptr;
    host::Button* m_BtnClose = nullptr;
    host::Toggle* m_Toggle = nullptr;
    host::Text* m_TxtTitle = nullptr;
    host::Text* m_TxtTitleAuto = nullptr;

    static auto Widgets() {
        using V = SubmitItemPanel;
        return std::array{
            Widget<&V::m_BtnClose>("m_BtnClose"),
            Widget<&V::m_Toggle>("m_Toggle"),
            Widget<&V::m_TxtTitle>("m_TxtTitle"),
            Widget<&V::m_TxtTitleAuto>("m_TxtTitleAuto"),
        };
    }

    // Finds or builds the widgets and the list; once per view.
    void BindParts();
};
