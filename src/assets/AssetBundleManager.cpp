#include "assets/AssetBundleManager.h"

#include "assets/AssetBundleManagerSettings.h"
#include "assets/StartupSeams.h"
#include "assets/patch/UpdateGame.h"
#include "base/log/DebugUtil.h"
#include "host/scene/Application.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

host::Handle<AssetBundleManager>& TheInstance() {
    static host::Handle<AssetBundleManager> instance;
    return instance;
}

}  // namespace

AssetBundleManager* AssetBundleManager::Instance() { return TheInstance().Get(); }

void AssetBundleManager::InitManager(std::function<void()> callback) {
    if (!Instance()) {
        host::GameObject& object = host::GameObject::Create("AssetBundleManager");
        host::Engine::Require().Scenes().DontDestroyOnLoad(object);
        TheInstance() = &object.AddComponent<AssetBundleManager>();
    }
    const AssetBundleLoadMode mode = AssetBundleManagerSettings::LoadMode();
    if (m_logEnable) DebugUtil::log(std::string("Mode: ") + AssetBundleLoadModeName(mode), 0);
    OnAssetBundleManagerInitialized.push_back(std::move(callback));
    if (mode == AssetBundleLoadMode::SimulationMode) return;
    UpdateGame::checkUpdate(&AssetBundleManager::checkUpdateDone);
}

void AssetBundleManager::checkUpdateDone() {
    StartupSeams::AddBuriedEventID(6);
    AssetBundleManager* manager = Instance();
    if (!manager) return;
    auto run = []() -> host::Task {
        co_await host::NextFrame{};
        std::vector<std::function<void()>> callbacks;
        callbacks.swap(OnAssetBundleManagerInitialized);
        for (auto& callback : callbacks) {
            if (callback) callback();
        }
    };
    manager->StartCoroutine(run());
}

std::filesystem::path AssetBundleManager::PackageFolder() { return host::Application::DataPath(); }
std::filesystem::path AssetBundleManager::DataFolder() { return host::Application::PersistentDataPath(); }

std::string AssetBundleManager::GetLocalFullPath(const std::string& relativePath) {
    if (AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::SimulationMode) return {};
    return PackageFolder().string() + "/" + relativePath;
}

std::string AssetBundleManager::GetStreamingAssetsPath() {
    return "file:///" + PackageFolder().string() + "/";
}

std::string AssetBundleManager::GetPersistentDataPath() { return "file:///" + DataFolder().string() + "/"; }

std::string AssetBundleManager::ConvertDateTimeToUnix(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    return std::to_string(seconds);
}

void AssetBundleManager::ResetForTests() {
    TheInstance() = {};
    m_logEnable = true;
    OnAssetBundleManagerInitialized.clear();
}
