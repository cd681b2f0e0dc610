/*
 * Caches one sprite per atlas file name in a single component made on demand. Both the immediate
 * and the next-frame load end in Store, which skips a name already cached and records nothing when
 * the atlas comes back empty, so a failed atlas can be asked for again.
 */
#include "ui/view/UIAtlasMgr.h"

#include "base/log/DebugUtil.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"

namespace {

host::Handle<UIAtlasMgr>& Current() {
    static host::Handle<UIAtlasMgr> current;
    return current;
}

// An atlas texture is read as its first sprite; the texture is named after the atlas file.
void Store(UIAtlasMgr& manager, const std::string& atlasPath) {
    const std::string name = UIManager::FileNameOf(atlasPath);
    // The key is the file name alone: atlases of the same name in two folders share the entry of
    // whichever loaded first.
    if (manager.uiAtlasCache.count(name) != 0) return;
    if (host::Resources::Instance().LoadAtlas(atlasPath).empty()) return;
    manager.uiAtlasCache.emplace(name, host::Sprite{atlasPath, name});
    DebugUtil::log(name + " load complete.");
}

host::Task LoadLater(host::Handle<UIAtlasMgr> manager, std::string atlasPath) {
    co_await host::NextFrame{};
    // The manager may be gone after the frame's wait, so its handle is tested before use.
    if (manager) Store(*manager, atlasPath);
}

}  // namespace

UIAtlasMgr& UIAtlasMgr::instance() {
    if (!Current()) {
        host::GameObject& object = host::GameObject::Create("UIAtlasMgr");
        host::Engine::Require().Scenes().DontDestroyOnLoad(object);
        Current() = &object.AddComponent<UIAtlasMgr>();
    }
    return *Current();
}

void UIAtlasMgr::LoadUIAtlasSync(const std::string& atlasPath) { Store(*this, atlasPath); }

void UIAtlasMgr::LoadUIAtlasAsync(const std::string& atlasPath) {
    // Two requests in one frame both pass this test; the check in Store then makes the second do
    // nothing.
    if (uiAtlasCache.count(UIManager::FileNameOf(atlasPath)) != 0) return;
    StartCoroutine(LoadLater(this, atlasPath));
}
