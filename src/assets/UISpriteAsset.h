#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "assets/AssetObject.h"
#include "host/widgets/Graphic.h"

// One sprite cut from a texture: where it lies in the texture and where its pivot is.
struct SpriteAssetInfor {
    std::int32_t ID = 0;
    std::string name;
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 rect{0, 0, 0, 0};  // x, y, width, height in the texture's pixels
    host::Sprite sprite;
};

// The sprites cut from one texture, prepared with the art and stored with the screens; the
// sprite-cycling image picks from such a list.
struct UISpriteAsset {
    AssetObject texSource;
    std::vector<SpriteAssetInfor> listSpriteAssetInfor;
};
