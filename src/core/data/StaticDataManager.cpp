#include "core/data/StaticDataManager.h"

#include <atomic>

#include "base/singleton/TestReset.h"
#include "core/data/StaticDataSeams.h"
#include "core/model/DataModelManager.h"
#include "host/bundle/BundleRegistry.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/MainThread.h"

namespace {

host::Handle<StaticDataManager> instance;
// Every manager gets its own generation, so type slots of a destroyed manager never match.
std::atomic<std::uint64_t> generations{1};

}  // namespace

StaticDataManager& StaticDataManager::Instance() {
    host::MainThread::Require("StaticDataManager");
    if (!instance || instance->IsDestroyRequested()) {
        TestReset::File(&StaticDataManager::ResetForTests);
        host::GameObject& object = host::GameObject::Create("StaticDataManager");
        host::Engine::Require().Scenes().DontDestroyOnLoad(object);
        StaticDataManager& manager = object.AddComponent<StaticDataManager>();
        manager.generation_ = generations++;
        DataModelManager::RegisterDataModel(&manager);
        instance = &manager;
    }
    return *instance;
}

void StaticDataManager::ResetForTests() {
    if (StaticDataManager* manager = instance.Get()) host::Engine::DestroyImmediate(manager->GetGameObject());
    instance.Reset();
}

void StaticDataManager::LoadAllStaticDataAsync(std::function<void()> callback) {
    // A second call while the texts are still being read would replace the first caller's callback,
    // which would then never run.
    if (startupRequested_) return;
    startupRequested_ = true;
    onStaticDataLoadedCallback = std::move(callback);
    if (const auto& openBundles = StaticDataSeams::Instance().openBundles; openBundles.Filled()) {
        openBundles([self = host::Handle<StaticDataManager>(this)] {
            if (!self || self->IsDestroyRequested()) return;
            host::Bundle* bundle = host::BundleRegistry::Find(kNormalBundle);
            if (!bundle)
                host::Log::Error(std::string("StaticDataManager: ") + kNormalBundle + " did not open");
            self->StartCoroutine(self->LoadAllConfigText(bundle));
        });
        return;
    }
    std::string error;
    // Only makes the placement bundle resident: its own loader reads from it later.
    if (!host::BundleRegistry::Find(kSceneDeployBundle) &&
        !host::BundleRegistry::Load(kSceneDeployBundle, error)) {
        host::Log::Error("StaticDataManager: " + error);
    }
    host::Bundle* bundle = host::BundleRegistry::Find(kNormalBundle);
    if (!bundle) bundle = host::BundleRegistry::Load(kNormalBundle, error);
    if (!bundle) host::Log::Error("StaticDataManager: " + error);
    StartCoroutine(LoadAllConfigText(bundle));
}

host::Task StaticDataManager::LoadAllConfigText(host::Bundle* bundle) {
    std::vector<host::TextAsset> assets;
    if (bundle) assets = bundle->LoadAllTextAssets();
    co_await host::NextFrame{};
    allStaticDataTxtDic.clear();
    for (host::TextAsset& asset : assets) allStaticDataTxtDic[asset.name] = std::move(asset.text);
    startupTextsRead_ = true;
    // The tables are parsed on first use. The callback runs on the main thread like everything
    // the game touches, at the next frame, and only while this manager is alive.
    std::function<void()> callback = std::move(onStaticDataLoadedCallback);
    onStaticDataLoadedCallback = nullptr;
    if (!callback) co_return;
    host::Engine::Require().Post(
        [self = host::Handle<StaticDataManager>(this), callback = std::move(callback)] {
            if (self && !self->IsDestroyRequested()) callback();
        });
}

bool StaticDataManager::GetXMLText(const std::string& tableName, std::string& text) const {
    host::Bundle* bundle = host::BundleRegistry::Find(kNormalBundle);
    if (!bundle) return false;
    auto read = bundle->LoadText(tableName);
    if (!read) return false;
    text = std::move(*read);
    return true;
}

void StaticDataManager::LogMissing(const std::string& tableName) {
    host::Log::Error("StaticDataManager: no table " + tableName + " in " + kNormalBundle);
}

void StaticDataManager::ClearCache() {
    if (!IsLowEndDevice()) return;
    cachedStaticDataHT.clear();
    ForgetSlots();
}

void StaticDataManager::ForgetSlots() { generation_ = generations++; }
