/*
 * Makes copies of bundle assets and counts each one against its bundle entry. CreateIns finds a
 * source, takes a reference and records the copy in AssetLoader's map; DestroyIns finds that
 * record, gives the reference back and erases it.
 */
#include "assets/streaming/ExAssetLoader.h"

#include <stdexcept>

#include "assets/streaming/AssetLoader.h"
#include "host/scene/Component.h"

namespace AssetsManager {

host::Coroutine ExAssetLoader::StartTaskEx(host::Component& component, host::Task iterator,
                                           IteratorTaskType kind) {
    return component.StartCoroutine(IteratorTaskEx::Create(std::move(iterator), kind)->Run());
}

AssetObject ExAssetLoader::CreateIns(const std::shared_ptr<BundleEntry>& bundle, const std::string& name,
                                     const AssetObject& origObj) {
    if (!bundle || !bundle->target) throw std::logic_error("bundle.target = null !!");
    AssetBundleWrap& wrap = *bundle->target;
    AssetObject source = origObj;
    if (!source) {
        // The dictionary holds weak pointers: an expired asset locks to null and falls through to
        // the read below.
        if (auto it = wrap.origObjsDic.find(name); it != wrap.origObjsDic.end()) source = it->second.lock();
    }
    if (!source) {
        if (!wrap.ab) throw std::logic_error("bundle.target.ab = null !!");
        std::optional<host::Asset> read;
        if (!name.empty()) {
            read = wrap.ab->LoadAsset(host::Bundle::AssetNameOf(name));
        } else if (!wrap.ab->AssetNames().empty()) {
            read = wrap.ab->LoadAsset(wrap.ab->AssetNames().front());
        }
        if (read) source = std::make_shared<host::Asset>(std::move(*read));
    }
    if (!source) return nullptr;
    // Retained only once a source exists, so a call that returns none leaves no reference behind.
    bundle->Retain();
    auto copy = std::make_shared<host::Asset>(*source);
    // The key is the raw address and the stored object a weak pointer, so the map does not keep
    // the copy alive.
    AssetLoader::ObjCacheMap()[copy.get()] = AssetLoader::Attached{copy, bundle};
    return copy;
}

AssetObject ExAssetLoader::CreateIns(const AssetObject& origObj, const std::string& name) {
    std::shared_ptr<BundleEntry> entry = AssetLoader::EntryOf(origObj);
    if (!entry) return nullptr;
    return CreateIns(entry, name, origObj);
}

void ExAssetLoader::DestroyIns(const AssetObject& obj) {
    std::shared_ptr<BundleEntry> entry = AssetLoader::EntryOf(obj);
    if (!entry)
        throw std::invalid_argument("DestroyInstance Error ! There is no Cache who attached the obj !");
    // The local shared pointer keeps the entry alive through both the release and the erase.
    entry->Release();
    AssetLoader::ObjCacheMap().erase(obj.get());
}

}  // namespace AssetsManager
