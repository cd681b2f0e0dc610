#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "host/scene/Object.h"

namespace host {
class GameObject;
class Renderer;
}  // namespace host
class Character;

// The short colour flash of a character that takes a hit: the glow rises for half the duration
// and falls for the other half, on every material of the model that has the effect colour.
class OnHitEffect {
public:
    OnHitEffect(host::GameObject* target, float duration, Character* actor);

    void Start(float r, float g, float b);
    void Update(float deltaTime);

    float _r = 150.0f / 255.0f;
    float _g = 150.0f / 255.0f;
    float _b = 150.0f / 255.0f;
    float time = 0;
    std::string shaderColorName = "_EffectColor";
    // Each is a renderer and the index of its material that has the colour.
    struct MaterialRef {
        host::Handle<host::Renderer> renderer;
        std::size_t index = 0;
    };
    std::vector<MaterialRef> materials;
    float eslaped = 0;
    host::Handle<host::GameObject> _target;
    host::Handle<Character> _actor;
    glm::vec4 defuatColor{0, 0, 0, 1};
    bool enable = false;

private:
    void SetColor(const glm::vec4& color);
};
