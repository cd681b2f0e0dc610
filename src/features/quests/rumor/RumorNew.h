#pragma once

#include <array>

#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "ui/view/DeclaredView.h"

// The flourish that greets a new venture; it destroys itself once the effect has played.
class RumorNew : public DeclaredView<RumorNew> {
public:
    static constexpr const char* kAssetName = "RumorNew";
    static constexpr const char* kUIPath = "UI/NewTask/RumorNew";
    static constexpr const char* kEffect = "UI_CW";
    static constexpr float kSeconds = 2.8f;

    host::CanvasGroup* m_GoEffect = nullptr;

    static auto Widgets() { return std::array{Widget<&RumorNew::m_GoEffect>("m_GoEffect")}; }

    // Runs on the shared routine host, so that the flourish ends even if the view is hidden.
    void ShowEffect();

private:
    static host::Task Play(host::Handle<RumorNew> view);
};
