#include "WorldStartup.h"

#include "host/anim/ModelTemplate.h"
#include "ui/screen/UILayers.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/WorldLayers.h"

void InstallWorldStartup() {
    host::ModelTemplate::RegisterTemplateComponents();
    WorldLayers::Define();
    UILayers::Define();
    // The delayed actions and flying icons run on one controller kept across scene loads.
    TweenEffectController::CreateKept();
}
