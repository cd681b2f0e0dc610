#pragma once

#include <gtest/gtest.h>

#include <span>

#include "assets/ResourcesMgr.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NetRoad.h"
#include "core/wire/ByteArray.h"
#include "host/anim/ModelTemplate.h"
#include "host/scene/GameObject.h"
#include "realm/world/SceneHandshake.h"
#include "tests/world/SceneFixture.h"
#include "world/scene/SceneController.h"

// The client connected to a loopback realm that runs the scene entry handshake, with the demo
// scene rows in the table bundle.
class SceneRoad : public NetRoad {
protected:
    // The realm with its handshake, the client's decoders, and the connection.
    void ConnectToScenes(std::span<const CommandManager::Registration> decoders) {
        StartServer();
        handshake.AttachTo(server);
        host::ModelTemplate::RegisterTemplateComponents();
        CommandManager::Instance().init(decoders);
        Connect();
    }
    // The role login the realm answers with the scene order.
    static void SendRoleLogin() {
        ByteArray login = ByteArray::Create(1002);
        login.WriteLong(10001).WriteString("token");
        NetMgr::Instance().SendRequest(login);
    }
    // The map of the current scene, as the loading screen brings it in.
    SceneController& LoadedMap() {
        SceneFixture::CacheHeroModelInto();
        host::GameObject& map = host::GameObject::Create("10");
        SceneController& controller =
            host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
        Frame();
        // What the loading screen does once the map is in.
        ResourcesMgr::getInstance().loadStoryModelToCache();
        return controller;
    }

    SceneTables tables;
    realm::SceneHandshake handshake;
};
