#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The small bar of a timed action: an icon, a text and a fill that grows frame by frame over the
// action's duration, then reports completion. The pick-up prompt (type -9) has no fill but a button.
class GeneralOperationBar : public DeclaredView<GeneralOperationBar> {
public:
    static constexpr const char* kPath = "UI/Common/GeneralOperationBar";
    static constexpr const char* kAtlas = "SpriteSheet/main_ui";
    static constexpr int32_t kPickUp = -9;

    host::Image* icon = nullptr;
    host::Image* usePro = nullptr;
    host::Text* txtInfo = nullptr;
    host::Button* btnClick = nullptr;
    int32_t type = 0;
    float cdTime = 1;
    float leftTime = 0;
    float timeVec = 0.01f;
    std::function<void()> onFinished;

    static auto Widgets() {
        return std::array{
            Widget<&GeneralOperationBar::icon>("icon"),
            Widget<&GeneralOperationBar::usePro>("usePro"),
            Widget<&GeneralOperationBar::txtInfo>("txtInfo"),
            Widget<&GeneralOperationBar::btnClick>("BtnClick"),
        };
    }

    // An empty msg keeps the text; an empty iconSprite takes the kind's own icon.
    void showInfo(const std::string& msg, int32_t type, float time, const std::string& iconSprite);

    // The kind's icon in the main atlas.
    static const char* KindSprite(int32_t type);

protected:
    void OnEnable() override { leftTime = 0; }
    void Update() override;

private:
    void Prepare();
    bool prepared_ = false;
};
