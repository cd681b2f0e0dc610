#pragma once

#include <string>

namespace host {
class GameObject;
class Image;
}  // namespace host

// What the practice board, its cells and the chamber buttons share: their sprite atlas and the
// replaying effect player.
namespace practice_art {

inline constexpr const char* kAtlas = "SpriteSheet/tovandaoPractice";

// The sprite of the practice atlas on the image; an image whose sprite the atlas lacks keeps its
// look.
void SetSprite(host::Image& image, const std::string& name, const char* atlas = kAtlas);
// Replays the parent's effect child, or loads the effect of the folder under it first (not cleared,
// speed 1); nothing without the effect player.
void PlayEffect(const char* folder, const std::string& name, host::GameObject& parent);

}  // namespace practice_art
