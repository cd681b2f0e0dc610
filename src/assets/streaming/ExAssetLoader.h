#pragma once

#include <memory>
#include <string>

#include "assets/AssetObject.h"
#include "assets/streaming/AssetBundleWrap.h"
#include "host/scene/Task.h"
#include "util/base/IteratorTaskEx.h"

namespace host {
class Component;
}

namespace AssetsManager {

// The streaming loader's tasks and the copies of the assets it loaded: each copy holds one
// reference of the bundle entry it came from until it is destroyed here.
class ExAssetLoader {
public:
    // Starts the task on the component, wrapped so that tasks of its kind can be watched.
    static host::Coroutine StartTaskEx(host::Component& component, host::Task iterator,
                                       IteratorTaskType kind);

    // A fresh copy of an asset of the bundle: origObj, else the live asset of that name taken from
    // the bundle, else the asset read from the bundle by name (the first asset for an empty name).
    // None without a source asset. Throws std::logic_error for an entry without a bundle wrap
    // ("bundle.target = null !!") or, when the bundle must be read, a closed bundle
    // ("bundle.target.ab = null !!").
    static AssetObject CreateIns(const std::shared_ptr<BundleEntry>& bundle, const std::string& name,
                                 const AssetObject& origObj = nullptr);
    // A copy of an asset or copy that a cached bundle gave; none for any other object.
    static AssetObject CreateIns(const AssetObject& origObj, const std::string& name);
    // Gives back the copy's reference of its bundle. Throws std::invalid_argument for an object no
    // cached bundle gave.
    static void DestroyIns(const AssetObject& obj);
};

}  // namespace AssetsManager
