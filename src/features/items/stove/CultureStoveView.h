#pragma once

#include <array>

#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class RepeatPressEventTrigger;

// The culture panel inside the stove page: the stove's level and experience, the experience item
// with its count in digit images, and the feed area that is held to feed one item after another.
class CultureStoveView : public DeclaredView<CultureStoveView> {
public:
    static constexpr const char* kAssetName = "CultureStoveView";

    host::Button* CloseButton = nullptr;
    host::Button* CloseBtn = nullptr;
    host::Image* UpStove = nullptr;
    host::Button* AddProp = nullptr;
    host::Text* StoveLevel = nullptr;
    host::Text* StoveExp = nullptr;
    host::Slider* StoveExpSlider = nullptr;
    host::Image* QualityIcon = nullptr;
    host::Image* PropIcon = nullptr;
    host::Image* AddImage = nullptr;
    host::Image* Count1 = nullptr;
    host::Image* Count2 = nullptr;
    host::Image* Count3 = nullptr;
    host::Text* MaterialName = nullptr;
    host::Text* MaterialEffect = nullptr;
    host::Text* UpStoveInfo = nullptr;

    static auto Widgets() {
        using V = CultureStoveView;
        return std::array{
            Widget<&V::CloseButton>(""),
            Widget<&V::CloseBtn>("Close"),
            Widget<&V::UpStove>("Prop"),
            Widget<&V::AddProp>("Prop/Button"),
            Widget<&V::StoveLevel>("Title/Level"),
            Widget<&V::StoveExp>("Text"),
            Widget<&V::StoveExpSlider>("Slider"),
            Widget<&V::QualityIcon>("Prop/Button"),
            Widget<&V::PropIcon>("Prop/Button/Image"),
            Widget<&V::AddImage>("Prop/Button/add"),
            Widget<&V::Count1>("Prop/Button/Count1"),
            Widget<&V::Count2>("Prop/Button/Count2"),
            Widget<&V::Count3>("Prop/Button/Count3"),
            Widget<&V::MaterialName>("Prop/PopName"),
            Widget<&V::MaterialEffect>("Prop/PopInfo"),
            Widget<&V::UpStoveInfo>("Info"),
        };
    }

    // The feed area's press-and-hold repeater, added when the panel's art has none.
    RepeatPressEventTrigger& Repeater();
    bool IsShown() const { return GetGameObject().ActiveInHierarchy(); }
};
