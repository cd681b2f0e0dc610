#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The week's schedule: seven day columns, Monday first, each with its header and its highlight.
class QOVActivityUIPanelActivityWeekView : public DeclaredView<QOVActivityUIPanelActivityWeekView> {
public:
    static constexpr const char* kAssetName = "QOVActivity_Panel_Activity_Week_View";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_Panel_Activity_Week_View";

    host::Button* Btn_mask = nullptr;
    host::Button* Btn_Close = nullptr;
    host::CanvasGroup* canvasGroup = nullptr;
    std::map<std::int32_t, host::Image*> dict_Week_Container;
    std::map<std::int32_t, host::Image*> dict_Week_Bg;
    std::map<std::int32_t, host::Text*> dict_Week_Text;

    static auto Widgets() {
        using V = QOVActivityUIPanelActivityWeekView;
        return std::array{
            Widget<&V::Btn_mask>("btn_Mask"),
            Widget<&V::Btn_Close>("CommonTitle/BtnClose/Close"),
            Widget<&V::canvasGroup>(""),
        };
    }

    // Binds the day maps, day 1 to 7, once.
    void Prepare();
};
