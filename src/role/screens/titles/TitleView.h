#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;

// The titles screen: the nine tabs, the rows of the chosen tab or of the owned titles, the summed
// power of the owned titles, and the buttons that show the owned titles and close the screen.
class TitleView : public DeclaredView<TitleView> {
public:
    static constexpr const char* kAssetName = "TitleView";
    static constexpr const char* kPath = "UI/TitleView/TitleView";
    static constexpr const char* kTabCellPath = "UI/TitleView/TitleTabRender";
    static constexpr const char* kRowCellPath = "UI/TitleView/TitleItemRender";

    host::Button* closeBtn = nullptr;
    host::Button* m_BtnCurrent = nullptr;
    host::Text* m_TxtFightValue = nullptr;
    DynamicInfinityListRenderer* m_DlTab = nullptr;
    DynamicInfinityListRenderer* m_DlList = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TitleView::closeBtn>("closeBtn"),
            Widget<&TitleView::m_BtnCurrent>("m_BtnCurrent"),
            Widget<&TitleView::m_TxtFightValue>("m_TxtFightValue"),
        };
    }

    // The declared widgets and both lists, found or built in place.
    void BindParts();
};
