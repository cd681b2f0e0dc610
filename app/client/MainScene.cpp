#include "MainScene.h"

#include "assets/QOVStartup.h"
#include "core/http/HttpUtility.h"
#include "core/loop/MainLoop.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/flow/MwsdkGameHandler.h"

void RegisterMainScene(host::Engine& engine) {
    engine.Scenes().RegisterScene(MwsdkGameHandler::kMainScene, [&engine](host::Scene&) {
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        // The login road's web requests: the server list, the notices, the authentication.
        main.AddComponent<HttpUtility>();
        host::GameObject& startup = host::GameObject::Create("QOVStartup");
        startup.AddComponent<QOVStartup>();
        // Every later scene loads in place of the loaded ones (the empty "Nothing" of a map change
        // or a logout, the maps); without this the first of them would take the frame loop along.
        engine.Scenes().DontDestroyOnLoad(main);
        engine.Scenes().DontDestroyOnLoad(startup);
    });
}
