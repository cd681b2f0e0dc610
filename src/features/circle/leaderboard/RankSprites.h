#pragma once

#include <string>

namespace host {
class Image;
class Text;
}  // namespace host

// The leaderboard's sprites and the camp badge that sits left of a name.
namespace rank_sprites {

inline constexpr const char* kRankAtlas = "SpriteSheet/rank_ui";
inline constexpr const char* kIconAtlas = "SpriteSheet/icon";

// The atlas's sprite; without the atlas's art the image still names what it shows, so that a
// headless run can tell which medal or camp is drawn.
void Set(host::Image& image, const std::string& atlas, const std::string& name);
// Moves the badge left of the text: the text's x less half the text's and half the badge's width,
// y and z unchanged.
void PlaceLeftOf(host::Image& badge, const host::Text& text);

}  // namespace rank_sprites
