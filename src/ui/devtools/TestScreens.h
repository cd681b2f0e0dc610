#pragma once

#if CLIENT_DEV_TOOLS

#include <array>

#include "host/scene/Component.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// A test screen with a button for each kind of tip.
class TestPMDAndTips : public DeclaredView<TestPMDAndTips> {
public:
    host::Button* btnPMD = nullptr;
    host::Button* btnTips = nullptr;

    static auto Widgets() {
        return std::array{Widget<&TestPMDAndTips::btnPMD>("BtnPMD"),
                          Widget<&TestPMDAndTips::btnTips>("BtnTips")};
    }

    // Binds the buttons; a screen opened by the manager has its widgets already.
    void Bind();
    void OnClickPMD();
    void OnClickTips();
};

// Two debug-GUI buttons that load the window atlas, asynchronously or at once.
class TestStartup : public host::Component {
public:
    static constexpr const char* kAtlas = "SpriteSheet/windows_ui";

protected:
    void Awake() override;
};

#endif
