/*
 * Lowers the alpha of material colours frame by frame once a delay has passed. Awake lists the
 * materials, Fadeout resets alpha and starts the wait, and Update does the lowering after
 * StartAfter has set start.
 */
#include "camera/ParticleFadeoutEffect.h"

#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"

void ParticleFadeoutEffect::Awake() {
    // The list is built once, so renderers or materials added later are not faded.
    for (host::Renderer* renderer : GetGameObject().GetComponentsInChildren<host::Renderer>(true))
        for (std::size_t i = 0; i < renderer->materials.size(); ++i) listMaterial.emplace_back(renderer, i);
}

void ParticleFadeoutEffect::Fadeout(float delay) {
    alpha = 1;
    start = false;
    StartCoroutine(StartAfter(delay));
}

host::Task ParticleFadeoutEffect::StartAfter(double seconds) {
    co_await host::WaitForSeconds{seconds};
    start = true;
}

void ParticleFadeoutEffect::Update() {
    if (start) reduceAlpha();
}

void ParticleFadeoutEffect::reduceAlpha() {
    alpha -= 0.1f;
    applyAlpha(alpha);
}

void ParticleFadeoutEffect::applyAlpha(float value) {
    for (const auto& [renderer, index] : listMaterial) {
        host::Renderer* live = renderer.Get();
        // Materials are held by index, so an entry is skipped if its renderer's list has since
        // shrunk.
        if (!live || index >= live->materials.size()) continue;
        host::Material& material = live->materials[index];
        for (const char* property : kColorProperties)
            if (auto it = material.colors.find(property); it != material.colors.end()) it->second.a = value;
    }
}

// Restores the colours in the materials; alpha and start keep their values until the next Fadeout.
void ParticleFadeoutEffect::OnDisable() { applyAlpha(1); }
