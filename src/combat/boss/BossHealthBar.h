#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"

// The boss's hit points as a bar of coloured layers: the maximum is cut into layers, the top one
// that still holds hit points shows partly filled over the full one below it. A fast fill runs
// down to the target within a few frames, a slow fill trails it at 0.8 of a layer per second, and
// gains jump up at once. Widgets missing from the layout are built empty, so the bar always
// holds what a renderer would draw.
class BossHealthBar : public host::Component {
public:
    static constexpr const char* kAtlas = "SpriteSheet/main_ui";
    static constexpr const char* kLayerSprite = "hpFast_Boos_";
    // The glint's travel: a fill this wide, centred on the bar.
    static constexpr float kFillWidth = 193;

    host::Handle<host::Text> HpTxt;
    host::Handle<host::Image> BossHealthBarBg;
    host::Handle<host::Image> ChangeColorNextBg;
    host::Handle<host::Image> ChangeColorSlow;
    host::Handle<host::Image> ChangeColorFast;
    host::Handle<host::Image> HealthLight;

    // Layers per frame for the fast fill, layers per second for the slow one.
    static constexpr float fastSpeed = 0.8f;
    static constexpr float slowSpeed = 0.8f;

    // The target: the number of layers that still hold hit points, and the top one's fill.
    std::int32_t curGrade = 0;
    float curRate = 0;
    // The layers the maximum is cut into, as given.
    std::int32_t maxNum = 1;

    // The fast fill's layer callback: told the layer it shows, each frame.
    using intDelegate = std::function<void(std::int32_t)>;

    void initData(std::int32_t curHp, std::int32_t maxHp, std::int32_t num);
    // As initData, keeping the layer count.
    void setData(std::int32_t curHp, std::int32_t maxHp);

    // The layer's sprite name: the colours repeat every seven layers.
    static std::string getSpriteByIndex(std::int32_t layer);
    // The hit points per layer: a count below 1 or above the maximum draws one layer, and a layer
    // is never less than 1 hit point, so no division by zero and no layer without hit points.
    static std::int32_t LayerValue(std::int32_t maxHp, std::int32_t num);
    // The layers holding hp, rounded up.
    static std::int32_t calIndex(std::int32_t hp, std::int32_t perLayer);

    // What the two fills show now (layer, fill).
    std::int32_t fastLayer() const { return fast_.layer; }
    float fastFill() const { return fast_.fill; }
    std::int32_t slowLayer() const { return slow_.layer; }
    float slowFill() const { return slow_.fill; }

    // Finds the widgets by name under the bar, building the missing ones.
    void FindWidgets();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Fill {
        std::int32_t layer = 0;
        float fill = 0;
        float step = 0;
        bool running = false;
        intDelegate onLayer;
    };

    void setTarget(std::int32_t curHp, std::int32_t maxHp);
    void setHealthLightPos();
    void starAnim();
    void stepFill(Fill& fill, bool fast);
    void setBarState(std::int32_t layer);

    Fill fast_;
    Fill slow_;
    // The slow fill's step waits for a frame time when the bar is enabled before any frame ran.
    bool slowStepPending_ = false;
};
