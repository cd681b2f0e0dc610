#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/records/OpenSystemPo.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The advice after a lost challenge: a row of up to three buttons, each a feature that makes the
// role stronger, and the way back (the button and the full-screen mask behind the content).
class ChallengeFailureView : public DeclaredView<ChallengeFailureView> {
public:
    static constexpr const char* kAssetName = "ChallengeFailureView";
    static constexpr const char* kTemplatePath = "UI/ChallengeFailure/BtnRecommendTemplate";
    static constexpr const char* kAtlas = "SpriteSheet/MainDungeon";

    host::Button* Btn_Mask = nullptr;
    host::Button* Btn_Main = nullptr;
    host::CanvasGroup* btnRoot = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&ChallengeFailureView::Btn_Mask>("Btn_Mask"),
            Widget<&ChallengeFailureView::Btn_Main>("Btn_Main"),
            Widget<&ChallengeFailureView::btnRoot>("BtnRoot"),
        };
    }

    // Called with a recommendation's window id when its button is clicked.
    std::function<void(std::int32_t)> recommendOnClick;

    // One button per row under the button row, in order, in place of those before.
    void BuildButtons(const std::vector<OpenSystemPo>& rows);
    // The button objects of the row, in order.
    std::vector<host::GameObject*> Buttons() const;

private:
    host::GameObject& MakeButton();
};
