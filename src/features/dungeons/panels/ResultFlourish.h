#pragma once

#include <initializer_list>

namespace host {
class Image;
}  // namespace host

// The flowers and ornaments around a result screen's title: each fades in from nothing and grows
// from half its size, a little after the title starts to swell. Tweens stop with their image.
void PlayResultFlourish(std::initializer_list<host::Image*> images, float step, float delay);
