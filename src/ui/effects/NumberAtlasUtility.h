#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {
class GameObject;
}

// Numbers assembled from digit sprites (the battle power of the main screen).
namespace NumberAtlasUtility {

// A new root object (the caller parents it) named by each prefix followed by "_", then the
// number: one image per prefix, then one per decimal digit, in a centred row `space` apart.
// Numbers are not negative: callers clamp them to 0.
host::GameObject& GetAssembledNumber(const std::string& altasPath, const std::vector<std::string>& prefixs,
                                     const std::string& numberNamePrefix, uint32_t number, float space);

}  // namespace NumberAtlasUtility
