#pragma once

#include <array>
#include <functional>
#include <vector>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// The quick-time screen: copies of its template button where the event puts them, each with its
// countdown ring, and the hint. It calls the mediator's per-frame work while it is shown.
class UIStoryQTEView : public DeclaredView<UIStoryQTEView> {
public:
    static constexpr const char* kAssetName = "UIStoryQTEView";

    host::Button* m_BtnObj = nullptr;
    host::Image* m_Tip = nullptr;
    std::vector<host::Handle<host::GameObject>> m_Btns;
    std::vector<host::Handle<host::GameObject>> m_BtnEffects;
    std::function<void()> m_Update;

    // Readies the template: hidden, its caption off, swapping to its pressed sprite while held. The
    // buttons are copies of it.
    void PrepareTemplate();

    static auto Widgets() {
        return std::array{
            Widget<&UIStoryQTEView::m_BtnObj>("Button"),
            Widget<&UIStoryQTEView::m_Tip>("tip"),
        };
    }

protected:
    void Update() override;
};
