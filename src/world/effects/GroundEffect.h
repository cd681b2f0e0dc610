#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

class Character;

// Loads the effect and keeps it as the character's dust effect (auras, quality rings, markers,
// hoof dust): under the character at the local position and rotation (degrees), shown as `shown`
// says when it arrives. The one it had goes; one that arrives for a gone character is dropped.
void AttachDustEffect(Character& character, std::int32_t resId, const glm::vec3& localPosition,
                      const glm::vec3& localEuler, std::function<bool(const Character&)> shown);
// Laid flat at the feet (local (0, 0.02, 0), turned (-90, 0, 0)), shown as the character is.
void AttachGroundEffect(Character& character, std::int32_t resId);
