#include "features/quests/games/JQZTScript.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/GraphicTweens.h"

void JQZTScript::Start() {
    if (Imags.empty()) {
        // Without pictures set, the raw images below the object in tree order are the row.
        for (host::RawImage* picture : GetGameObject().GetComponentsInChildren<host::RawImage>(true))
            Imags.emplace_back(picture);
    }
    StartCoroutine(DelayShowImags());
}

host::Task JQZTScript::DelayShowImags() {
    co_await host::WaitForSeconds{kStep};
    for (const host::Handle<host::RawImage>& picture : Imags) {
        if (picture) {
            auto tween = host::Tweens::Color(*picture, glm::vec4(1, 1, 1, 1), kFade);
            host::Handle<host::RawImage> held = picture;
            tween->SetLink([held] { return static_cast<bool>(held); });
            host::TweenManager::Instance().Start(tween);
        }
        co_await host::WaitForSeconds{kStep};
    }
    co_await host::WaitForSeconds{kStep};
    host::Engine::Destroy(GetGameObject());
}

void JQZTScript::OnDisable() {
    // Deactivated before the end, the reveal is over for good; the object's routines stop with it.
    StopAllCoroutines();
}
