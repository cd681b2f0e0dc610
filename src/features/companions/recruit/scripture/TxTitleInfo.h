#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// The opened scripture level's title, hidden while none is opened; a tap opens the scripture panel.
// It redraws itself every frame.
class TxTitleInfo : public DeclaredCell<TxTitleInfo> {
public:
    static constexpr const char* kType = "TxTitleInfo";

    // The template component of that name, where a screen's template places the widget.
    static void RegisterComponent();

    host::CanvasGroup* m_Container = nullptr;
    host::Button* m_ImgTitle = nullptr;
    host::Image* m_Img = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TxTitleInfo::m_Container>("m_Container"),
            Widget<&TxTitleInfo::m_ImgTitle>("m_Container/m_ImgTitle"),
            Widget<&TxTitleInfo::m_Img>("m_Container/m_ImgTitle/m_Img"),
        };
    }

    void Refresh();

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void Update() override { Refresh(); }
};
