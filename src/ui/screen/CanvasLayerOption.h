#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/scene/Component.h"

// The eight screen layers; the value is also the key of the screen manager's layer map and the
// layer canvas's sorting order.
enum class CanvasLayerOption : std::int32_t {
    CachePool = 0,
    Dynamic = 1,
    Game = 2,
    System = 3,
    Overlay = 4,
    UIEffect = 5,
    UIMask = 6,
    Loading = 7,
};

// The enumerator's name, which is also the name of the layer's canvas object.
const char* CanvasLayerName(CanvasLayerOption option);

// One layer as the scene lists it: the name of its canvas under "CanvasLayers" and its order.
struct CanvasLayer {
    std::string name;
    std::int32_t order = 0;
};

// Scene settings of the screen framework: the layers, in the order the screen manager sets them
// up.
class EasyUISettings : public host::Component {
public:
    std::vector<CanvasLayer> canvasLayers;
};
