#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A tab of the titles screen: its name, and an image that shows whether it is chosen and takes
// the tap that chooses it.
class TitleTabRender : public DeclaredCell<TitleTabRender, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TitleTabRender";

    host::Text* m_TxtName = nullptr;
    host::Image* m_Img = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TitleTabRender::m_Img>("m_Img"),
            Widget<&TitleTabRender::m_TxtName>("m_TxtName"),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
