#include "ui/effects/UIParticleScale.h"

#include "base/singleton/TestReset.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "ui/screen/UIManager.h"

namespace {

host::Handle<host::CanvasScaler>& Scaler() {
    static host::Handle<host::CanvasScaler> scaler;
    return scaler;
}

bool& Searched() {
    static bool searched = false;
    return searched;
}

}  // namespace

[[maybe_unused]] const bool kUIParticleScaleResetFiled = TestReset::File(&UIParticleScale::ResetForTests);

void UIParticleScale::ResetForTests() {
    Scaler().Reset();
    Searched() = false;
}

host::CanvasScaler* UIParticleScale::canvasScaler() { return Scaler().Get(); }

void UIParticleScale::Awake() {
    for (host::ParticleSystem* system : GetGameObject().GetComponentsInChildren<host::ParticleSystem>(true)) {
        scaleDatas.push_back(
            {host::Handle<host::GameObject>(&system->GetGameObject()), system->GetTransform().LocalScale()});
    }
    if (!Searched()) {
        Searched() = true;
        Scaler() = UIManager::canvasScaler();
    }
}

void UIParticleScale::Start() {
    const host::CanvasScaler* scaler = canvasScaler();
    if (!scaler || scaler->referenceResolution.y == 0 || host::Screen::height() == 0) return;
    const float screen =
        static_cast<float>(host::Screen::width()) / static_cast<float>(host::Screen::height());
    const float reference = scaler->referenceResolution.x / scaler->referenceResolution.y;
    if (reference == 0) return;
    for (const ScaleData& data : scaleDatas) {
        if (host::GameObject* object = data.transform.Get())
            object->GetTransform().SetLocalScale(data.beginScale * (screen / reference));
    }
}
