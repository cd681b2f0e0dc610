#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "features/items/quickuse/GetItemVo.h"
#include "host/tween/Tween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;

// The quick-use pop-up: the new item's cell and name, a close button and the use button, whose
// label counts down for equipment. It flies out of the HUD's bag button when shown and back into
// it when hidden.
class QuickUseView : public DeclaredView<QuickUseView> {
public:
    static constexpr const char* kAssetName = "QuickUse";
    static constexpr std::int32_t kWaitSeconds = 6;
    static constexpr float kAniSeconds = 0.3f;
    static constexpr float kSmallScale = 0.2f;

    host::Button* btnClose = nullptr;
    host::Button* btnQuickUse = nullptr;
    host::Text* txtQuickUse = nullptr;
    host::Text* itemName = nullptr;
    ItemCellView* itemCell = nullptr;

    std::optional<GetItemVo> useItemVo;
    std::int32_t waitSeconds = kWaitSeconds;
    // Game time of the last countdown step; long ago at each fill, so the first frame steps.
    double m_time = 0;
    float alpha = 1;
    glm::vec3 startPos{0};
    glm::vec3 bagPos{0};
    std::function<void()> hideAction;
    std::function<void()> useAction;

    static auto Widgets() {
        using V = QuickUseView;
        return std::array{
            Widget<&V::btnClose>("TitleBG/BtnClose"),
            Widget<&V::btnQuickUse>("BtnQuickUse"),
            Widget<&V::txtQuickUse>("BtnQuickUse/Text"),
            Widget<&V::itemName>("ItemName"),
        };
    }

    // Finds the cell, binds the buttons and reads the two positions; once.
    void Init();
    void UpdateView(const GetItemVo& offer);
    // One frame of the equipment countdown.
    void UpdateTime();
    void StopCountdown();
    bool CountingDown() const;
    // Opaque (true) or transparent (false).
    void setAlpha(bool show);
    // Ends the pop-up's own timed actions (the delayed guide trigger).
    void StopTimedActions();

    void PlayUIShowAni() override;
    void OnUIShowAniEnd() override;
    void PlayUIHideAni() override;
    void OnUIHideAniEnd() override;

protected:
    void OnDestroy() override;

private:
    bool initialised_ = false;
    // Raised by each equipment fill, so a use that shows the next piece keeps its countdown.
    std::uint64_t fills_ = 0;
    host::TweenHandle showMove_;
    host::TweenHandle showScale_;
    host::TweenHandle showFade_;
    host::TweenHandle hideMove_;
    host::TweenHandle hideScale_;
    host::TweenHandle hideFade_;
    host::TweenHandle noviceDelay_;
};
