#include "WorldStartup.h"

#include "host/anim/ModelTemplate.h"
#include "world/TweenEffectController.h"
#include "world/WorldLayers.h"

void InstallWorldStartup() {
    host::ModelTemplate::RegisterTemplateComponents();
    WorldLayers::Define();
    // The delayed actions and flying icons run on one controller kept across scene loads.
    TweenEffectController::CreateKept();
}
