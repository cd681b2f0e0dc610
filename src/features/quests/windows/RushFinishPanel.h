#pragma once

#include <array>

#include "host/scene/Task.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Image;
}

// The short screen of a finished level rush; what it shows comes from its layout.
class RushFinishPanel : public DeclaredView<RushFinishPanel> {
public:
    static constexpr const char* kAssetName = "RushFinishPanel";
    static constexpr const char* kUIPath = "UI/NewTask/RushFinishPanel";
    static constexpr double kShowSeconds = 2.0;

    host::Image* m_Img = nullptr;

    static auto Widgets() {
        using V = RushFinishPanel;
        return std::array{Widget<&V::m_Img>("m_Img")};
    }

    // Destroys the screen kShowSeconds later, on the shared routine host rather than on the view.
    void PlayEffect();

private:
    static host::Task DestroyLater(host::Handle<RushFinishPanel> view);
};
