/*
 * Collects the model's materials that have the effect colour once, at construction, then writes a
 * brightness-scaled tint into them on each update after Start, until the duration is used up and
 * the default colour goes back.
 */
#include "combat/effect/OnHitEffect.h"

#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "world/characters/Character.h"

OnHitEffect::OnHitEffect(host::GameObject* target, float duration, Character* actor)
    : time(duration), _target(target), _actor(actor) {
    if (!target) return;
    for (host::Renderer* renderer : target->GetComponentsInChildren<host::Renderer>(true)) {
        for (std::size_t i = 0; i < renderer->materials.size(); ++i) {
            if (renderer->materials[i].colors.count(shaderColorName)) materials.push_back({renderer, i});
        }
    }
}

void OnHitEffect::Start(float r, float g, float b) {
    _r = r;
    _g = g;
    _b = b;
    enable = true;
    eslaped = 0;
}

void OnHitEffect::SetColor(const glm::vec4& color) {
    for (const MaterialRef& ref : materials) {
        host::Renderer* renderer = ref.renderer.Get();
        // The renderer may be gone, or its material list shorter, since the constructor gathered
        // these references.
        if (!renderer || ref.index >= renderer->materials.size()) continue;
        renderer->materials[ref.index].colors[shaderColorName] = color;
    }
}

void OnHitEffect::Update(float deltaTime) {
    if (!enable) return;
    // Violent mode holds the flash where it is.
    if (const Character* actor = _actor.Get(); actor && actor->isViolent) return;
    if (eslaped >= time) {
        enable = false;
        eslaped = 0;
        SetColor(defuatColor);
        return;
    }
    const float half = time / 2;
    const float rise = half > 0 ? eslaped / half : 1;
    // With a time of 0.4, k is 0.5 at 0.1 seconds, 1 at 0.2 and 2 - 1.5 = 0.5 at 0.3.
    const float k = eslaped < half ? rise : 2 - rise;
    SetColor(glm::vec4(_r * k, _g * k, _b * k, 1));
    eslaped += deltaTime;
}
