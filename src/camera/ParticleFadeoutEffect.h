#pragma once

#include <cstddef>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {
class Renderer;
}

// Fades an effect out after a delay, a tenth of its alpha per frame, over every colour property of
// every material of the effect and its descendants.
class ParticleFadeoutEffect : public host::Component {
public:
    static constexpr const char* kColorProperties[] = {"_Color",         "_TintColor", "_AmbientColor",
                                                       "_SpecularColor", "_RimColor",  "_MainColor"};

    bool start = false;
    float alpha = 1;

    void Fadeout(float delay);
    void reduceAlpha();
    void applyAlpha(float value);
    // The listed materials (renderer, material index).
    std::size_t MaterialCount() const { return listMaterial.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    host::Task StartAfter(double seconds);

    std::vector<std::pair<host::Handle<host::Renderer>, std::size_t>> listMaterial;
};
