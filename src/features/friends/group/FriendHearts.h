#pragma once

#include <cstdint>
#include <vector>

namespace host {
class Image;
}

// The friendliness drawn as a row of hearts: the row's scale grows with the friendliness level, the
// hearts fill in turn and the last one touched is filled to its fraction.
namespace FriendHearts {

// 1000, 2000, 4500 or 9000 for the level the friendliness is in; 27000 above them and below 0.
std::int32_t Scale(std::int32_t friendly);
// Fills the images in order (fill amounts of 1, the fraction, then 0); nothing without images.
void Show(const std::vector<host::Image*>& hearts, std::int32_t friendly);

}  // namespace FriendHearts
