/*
 * Declares the reward window's widgets, their paths in the template and the calls that fill and
 * animate it. The widget pointers are null until DeclareWidgets resolves them from the Widgets
 * table; showSystemOpen and PlayShow do that themselves, while SetMaskHeight relies on it having
 * been done. The texts, pictures and buttons lie under the fading group, which itself lies under
 * the mask, so both effects of PlayShow cover the whole content.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/records/GameSystemVO.h"
#include "host/scene/Task.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The level-reward window: one reward at a time, with its picture, texts, the level it needs, its
// items and the take button.
class SystemOpenView : public DeclaredView<SystemOpenView> {
public:
    static constexpr const char* kAssetName = "SystemOpenTemplate";
    static constexpr const char* kAtlas = "SpriteSheet/main_ui";
    // The height at which the unrolling stops; a much larger value makes it take more frames.
    static constexpr float kMaskHeight = 460;

    host::Text* txtDes = nullptr;
    // showSystemOpen destroys every child of this node, so nothing lasting can be placed under it.
    host::Image* itemRoot = nullptr;
    host::Button* btnClose = nullptr;
    host::Text* txtLv = nullptr;
    host::Text* txtTittle = nullptr;
    host::Button* btnTakeReward = nullptr;
    host::Image* imgIcon = nullptr;
    host::Image* tranMask = nullptr;
    host::Text* txtName = nullptr;
    host::Image* imgText = nullptr;
    host::CanvasGroup* groupFade = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&SystemOpenView::tranMask>("UIMask"),
            Widget<&SystemOpenView::groupFade>("UIMask/GroupFade"),
            Widget<&SystemOpenView::txtDes>("UIMask/GroupFade/DesOutLine/TxtDes"),
            Widget<&SystemOpenView::itemRoot>("UIMask/GroupFade/ItemRoot"),
            Widget<&SystemOpenView::btnClose>("UIMask/GroupFade/BtnClose"),
            Widget<&SystemOpenView::txtLv>("UIMask/GroupFade/TxtLv"),
            Widget<&SystemOpenView::txtTittle>("UIMask/GroupFade/TxtTittle"),
            Widget<&SystemOpenView::btnTakeReward>("UIMask/GroupFade/BtnTakeReward"),
            Widget<&SystemOpenView::imgIcon>("UIMask/GroupFade/IconBG/Icon"),
            Widget<&SystemOpenView::txtName>("UIMask/GroupFade/IconBG/Text"),
            Widget<&SystemOpenView::imgText>("UIMask/GroupFade/IconBG/ImgText"),
        };
    }

    void showSystemOpen(const GameSystemVO& vo, bool isTakeReward, std::int32_t lv);
    // The mask unrolls over about ten frames while the content fades in after a short delay.
    void PlayShow();
    // Gives 0 while the mask is not declared or has no RectTransform.
    float MaskHeight() const;

private:
    host::Task UnrollMask();
    void SetMaskHeight(float height);

    host::TweenHandle fade_;
};
