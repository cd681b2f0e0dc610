/*
 * Polls once a frame until no SceneLoader exists or the existing one is idle, then pauses and
 * starts loading the main scene.
 */
#include "login/channels/SDKInitHandler.h"

#include "assets/SceneLoader.h"
#include "host/scene/Engine.h"

void SDKInitHandler::Start() { StartCoroutine(LoadMainScene()); }

host::Task SDKInitHandler::LoadMainScene() {
    for (;;) {
        // Looked up anew each frame, because the loader may appear or vanish between frames.
        const SceneLoader* loader = SceneLoader::Existing();
        if (!loader || !loader->isLoadingSene) break;
        co_await host::NextFrame{};
    }
    co_await host::WaitForSeconds{1.0};
    host::Engine::Require().Scenes().LoadSceneAsync(kMainScene, host::LoadSceneMode::Single);
}
