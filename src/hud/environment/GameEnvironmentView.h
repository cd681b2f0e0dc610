#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/WidgetEvent.h"
#include "hud/environment/EnvironmentTimeVo.h"
#include "ui/view/DeclaredView.h"

// The day and night clock window: the phase now and next with their picture and texts, a bar that
// fills through the phase and the time left until day or night changes, both counted each second
// while the window is active.
class GameEnvironmentView : public DeclaredView<GameEnvironmentView> {
public:
    static constexpr const char* ASSET_NAME = "GameEnviromentTimePrefab";
    static constexpr const char* PATH = "UI/GameEnviromentTime/GameEnviromentTimePrefab";
    static constexpr const char* kSpriteFolder = "Prefab/Sprite/NpcIcon Assets/";
    static constexpr const char* kUntilDay = "距离白昼还有";
    static constexpr const char* kUntilNight = "距离黑夜还有";

    host::Image* imgTime = nullptr;
    host::Image* imgTimeBar = nullptr;
    host::Text* txtDesNow = nullptr;
    host::Text* txtDesNext = nullptr;
    host::Text* txtContent = nullptr;
    host::Text* txtNameNow = nullptr;
    host::Text* txtNameNext = nullptr;
    host::Text* txtTimeToDayNightChange = nullptr;
    // Raised with true when the window is shown and false when it is hidden.
    using OnStateChangeHandler = host::WidgetEvent<bool>;
    OnStateChangeHandler onStateChangeHandler;
    // Whether a second is at night; set by the mediator.
    using OnDayNightTickHandler = std::function<bool(std::int32_t)>;
    OnDayNightTickHandler onDayNightTickHandler;

    static auto Widgets() {
        return std::array{
            Widget<&GameEnvironmentView::imgTime>("ImgTime"),
            Widget<&GameEnvironmentView::imgTimeBar>("ImgTimeBar"),
            Widget<&GameEnvironmentView::txtDesNow>("TxtDesNow"),
            Widget<&GameEnvironmentView::txtDesNext>("TxtDesNext"),
            Widget<&GameEnvironmentView::txtContent>("TxtContent"),
            Widget<&GameEnvironmentView::txtNameNow>("TxtNameNow"),
            Widget<&GameEnvironmentView::txtNameNext>("TxtNameNext"),
            Widget<&GameEnvironmentView::txtTimeToDayNightChange>("TxtTimeToDayNightChange"),
        };
    }

    // Shows the phase and restarts both counts from the second t.
    void showUI(const EnvironmentTimeVo& row, std::int32_t t, std::int32_t phaseLength,
                std::int32_t dayLength);

    // Files the HUD's views, this one among them.
    static void Register();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Task DayNightDisplay(std::int32_t c, std::int32_t dayLength);
    host::Task BarDisplay(std::int32_t c, std::int32_t phaseLength);
};
