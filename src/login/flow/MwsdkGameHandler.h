#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "login/channels/ISDKInterface.h"

namespace host {
class GameObject;
}

// The one component of the first scene: reads the package's version file, keeps the hosts and
// channel texts for the login road, makes the store-channel adapter this package was built for,
// starts the analytics and install-tracking services and then loads the main scene.
class MwsdkGameHandler : public host::Component {
public:
    static constexpr const char* kMainScene = "Manager & Utility";
    // The install-tracking service's app key: a build setting that ships empty.
    static inline std::string installTrackingAppKey;

    // The global store-channel adapter; empty when the platform id names no channel.
    static inline std::unique_ptr<ISDKInterface> Sdk;
    // The persistent object the chosen adapter's callback handler is added to.
    host::Handle<host::GameObject> callbackObject;

    static int getVersionCodeByVersionName(const std::string& version);
    // Whether the version file's fields let the road go on: at least eight, the version code
    // (field 2) an integer. On any other file the road stops before the main scene.
    static bool UsableVersionFields(const std::vector<std::string>& fields);
    // The adapter of a platform id (and whether it is told its channel), or none.
    static std::unique_ptr<ISDKInterface> CreateAdapter(const std::string& platform,
                                                        std::string* callbackHandler);
    // Adds the callback handler of a platform id's channel to the object; nothing for no channel.
    static void AddCallbackHandler(const std::string& platform, host::GameObject& object);

    // Whether the road got as far as requesting the main scene.
    bool MainSceneRequested() const { return mainSceneRequested_; }

    static void ResetForTests();

protected:
    void Start() override;

private:
    host::Task initSDK();
    void loadScene(const std::string& platform);

    bool mainSceneRequested_ = false;
};
