#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton/Singleton.h"
#include "host/scene/Engine.h"
#include "util/timer/EasyTimer.h"

namespace AssetsManager {

inline float RealtimeSinceStartup() {
    host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->RealtimeSinceStartup()) : 0.0f;
}

template <class T>
class CacheManager;

// One cached asset with its users' references and how long it may stay unused.
template <class T>
class CacheItem {
public:
    using UnloadMethod = std::function<void(CacheItem<T>&)>;

    CacheItem(T target, std::string url, UnloadMethod unloadMethod, bool dontRelease, float life,
              std::vector<std::vector<float>> datas = {})
        : target(std::move(target)),
          FullName(std::move(url)),
          datas(std::move(datas)),
          UnloadImp(std::move(unloadMethod)),
          _dontRelease(dontRelease),
          _lifeTime(life) {}

    void Retain() {
        _bornTime = RealtimeSinceStartup();
        ++_refCount;
    }
    // A never-release entry keeps its last reference; at 0 the key waits for the idle release.
    void Release() {
        if (_refCount == 1 && _dontRelease) return;
        if (_refCount == 0) return;
        if (--_refCount == 0) CacheManager<T>::Instance().MoveToUnloadQueue(FullName);
    }
    float RemainTime() const { return _lifeTime - (RealtimeSinceStartup() - _bornTime); }
    bool OutOfDate() const { return !_dontRelease && RemainTime() < 0; }
    void Unload() {
        if (UnloadImp) UnloadImp(*this);
    }

    bool DontRelease() const { return _dontRelease; }
    std::uint32_t RefCount() const { return _refCount; }

    T target;
    std::string FullName;
    std::vector<std::vector<float>> datas;
    UnloadMethod UnloadImp;

private:
    std::uint32_t _refCount = 0;
    bool _dontRelease = false;
    float _bornTime = 0;
    float _lifeTime = 0;
};

// Cached assets of one type by key (a URL or an asset path). Entries released to 0 wait in the
// unload queue; every 5 seconds of real time those past their life time, and still unused, are
// unloaded. Main thread only.
template <class T>
class CacheManager : public Singleton<CacheManager<T>> {
public:
    static constexpr float Auto_Releas_Rate = 5;
    using Item = CacheItem<T>;

    std::shared_ptr<Item> GetCachedItem(const std::string& cacheId) const {
        auto it = _cachingItemsDic.find(cacheId);
        return it == _cachingItemsDic.end() ? nullptr : it->second;
    }
    void AddCache(const std::string& url, std::shared_ptr<Item> cache) {
        _cachingItemsDic[url] = std::move(cache);
    }
    void ReleaseCachedItem(const std::string& cachedId) { ReleaseCachedItem(GetCachedItem(cachedId)); }
    void ReleaseCachedItem(const std::shared_ptr<Item>& cache) {
        if (cache) cache->Release();
    }
    void MoveToUnloadQueue(const std::string& name) {
        if (std::find(_unloadQueue.begin(), _unloadQueue.end(), name) == _unloadQueue.end())
            _unloadQueue.push_back(name);
        KeepTimer();
    }
    void UnloadCacheItem(const std::string& cacheId) { UnloadCacheItem(GetCachedItem(cacheId)); }
    void UnloadCacheItem(const std::shared_ptr<Item>& cache) {
        if (!cache) return;
        _cachingItemsDic.erase(cache->FullName);
        cache->Unload();
    }
    void ForceUnloadCache(const std::string& assetBundleName) { UnloadCacheItem(assetBundleName); }

    // An entry retained again after its key was queued stays: only an unused one is unloaded.
    void AutoReleaseIdleCaches() {
        if (_unloadQueue.empty()) return;
        for (std::size_t i = _unloadQueue.size(); i-- > 0;) {
            const std::string key = _unloadQueue[i];
            std::shared_ptr<Item> item = GetCachedItem(key);
            if (!item) {
                _unloadQueue.erase(_unloadQueue.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (item->RefCount() > 0) {
                _unloadQueue.erase(_unloadQueue.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (item->OutOfDate()) {
                UnloadCacheItem(item);
                _unloadQueue.erase(_unloadQueue.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    const std::map<std::string, std::shared_ptr<Item>>& Items() const { return _cachingItemsDic; }
    const std::vector<std::string>& UnloadQueue() const { return _unloadQueue; }

    // Its timer went with the engine, when that is gone already.
    ~CacheManager() {
        if (timer_ && host::Engine::Current()) timer_->Cancel();
    }

private:
    // The looping release timer; its manager goes with a scene change, so it is started again
    // whenever something waits for it.
    void KeepTimer() {
        if (timer_ && !timer_->isDone()) return;
        if (!host::Engine::Current()) return;
        timer_ = EasyTimer::Start(
            Auto_Releas_Rate, [] { CacheManager<T>::Instance().AutoReleaseIdleCaches(); }, {}, true, true);
    }

    std::map<std::string, std::shared_ptr<Item>> _cachingItemsDic;
    std::vector<std::string> _unloadQueue;
    std::shared_ptr<EasyTimer> timer_;
};

}  // namespace AssetsManager
