/*
 * Opens, stacks, hides and drops the screens of a scene. The static calls find the scene's manager
 * through instance() and do without when there is none. An asynchronous open waits in
 * m_LoadUIInfoQueue: the load only marks its entry, and Update opens the entry at the front, so
 * queued screens come up in the order they were asked for. Queued and direct opens both end in
 * Open, which puts the view on its layer and keeps uiViewStatck, the navigation history, and
 * uiViewCache, the views by asset name. Both hold handles, since a view can be destroyed from
 * outside.
 */
#include "ui/screen/UIManager.h"

#include <algorithm>
#include <charconv>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/MainThread.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIAssetSeams.h"
#include "ui/screen/UILayers.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/TemplateTriggers.h"
#include "ui/view/UIViewLoader.h"

// The paths that hold the input mask up now. The set belongs to the class, so it does not go away
// with a manager.
std::set<std::string> UIManager::s_hashsetUILoadingMask;

namespace {

host::Handle<UIManager>& Current() {
    static host::Handle<UIManager> current;
    return current;
}

void Announce(const char* name, std::any body = {}) { NotifyFacade(name, std::move(body)); }

// A view whose destruction has been requested can still be reached through its handle, so both
// tests are needed.
bool IsLive(const host::Handle<BaseUIView>& view) {
    return view && !view->GetGameObject().IsDestroyRequested();
}

// The screens whose loading holds the input mask.
constexpr const char* kUILoadingMasks[] = {"TeamPlatPanel", "NewTaskPanel"};

}  // namespace

// Cuts the folder and the last extension: "ui/Panel.v2.prefab" gives "Panel.v2". A name that
// starts with its only dot, such as ".x", is kept whole. The result is the key for views,
// preloaded templates and queue entries.
std::string UIManager::FileNameOf(const std::string& uiPath) {
    const auto slash = uiPath.rfind('/');
    std::string name = slash == std::string::npos ? uiPath : uiPath.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// Remembers the manager it finds and searches the scene again only when the handle is empty. Init
// therefore runs once for each manager found, before any caller can use its layers.
UIManager* UIManager::instance() {
    host::MainThread::Require("UIManager");
    host::Handle<UIManager>& current = Current();
    if (current) return current.Get();
    host::Engine* engine = host::Engine::Current();
    UIManager* found = engine ? engine->FindObjectOfType<UIManager>() : nullptr;
    if (!found) return nullptr;
    current = found;
    found->Init();
    return found;
}

host::GameObject* UIManager::Sibling(const char* name) const {
    host::GameObject* parent = GetGameObject().Parent();
    return parent ? parent->FindChild(name) : nullptr;
}

void UIManager::Init() {
    UILayers::Define();
    // Without a parent object the map stays empty, and GetCanvasLayer answers nullptr for every
    // layer.
    canvasLayers.clear();
    host::GameObject* parent = GetGameObject().Parent();
    if (!parent) return;
    for (const EasyUISettings* settings : parent->GetComponentsInChildren<EasyUISettings>(true)) {
        for (const CanvasLayer& layer : settings->canvasLayers) {
            host::GameObject* object = parent->FindChild("CanvasLayers/" + layer.name);
            // The key is the order set in the scene, not the name; of two layers with the same
            // order the later one wins.
            if (object) canvasLayers[layer.order] = object->GetComponent<host::Canvas>();
        }
        // Only the first settings component counts.
        break;
    }
}

host::Canvas* UIManager::rootCanvas() {
    UIManager* self = instance();
    if (!self) return nullptr;
    // Looked up on first use. A failed search is not remembered, so the next call tries again.
    if (!self->_RootCanvas) {
        if (host::GameObject* object = self->Sibling("CanvasLayers"))
            self->_RootCanvas = object->GetComponent<host::Canvas>();
    }
    return self->_RootCanvas.Get();
}

host::Camera* UIManager::uiCamera() {
    UIManager* self = instance();
    if (!self) return nullptr;
    if (!self->_UICamera) {
        if (host::GameObject* object = self->Sibling("UI Camera"))
            self->_UICamera = object->GetComponent<host::Camera>();
    }
    return self->_UICamera.Get();
}

host::CanvasScaler* UIManager::canvasScaler() {
    UIManager* self = instance();
    if (!self) return nullptr;
    if (!self->_CanvasScaler) {
        if (host::GameObject* object = self->Sibling("CanvasLayers")) {
            self->_CanvasScaler = object->GetComponent<host::CanvasScaler>();
        }
    }
    return self->_CanvasScaler.Get();
}

host::Canvas* UIManager::GetCanvasLayer(CanvasLayerOption layer) {
    UIManager* self = instance();
    if (!self) return nullptr;
    // The enum's number has to match an order from the scene settings: Overlay finds the canvas
    // filed under 4.
    auto it = self->canvasLayers.find(static_cast<std::int32_t>(layer));
    return it == self->canvasLayers.end() ? nullptr : it->second.Get();
}

BaseUIView* UIManager::Lookup(const std::string& assetName) const {
    auto it = uiViewCache.find(assetName);
    // A dying view counts as absent, so that ShowUI and ShowUIAsync build a new one instead of
    // showing it.
    if (it == uiViewCache.end() || !IsLive(it->second)) return nullptr;
    return it->second.Get();
}

BaseUIView* UIManager::GetUI(const std::string& assetName) {
    UIManager* self = instance();
    return self ? self->Lookup(assetName) : nullptr;
}

bool UIManager::HasView(const std::string& name) {
    UIManager* self = instance();
    // Asks only whether the name is filed; GetUI also wants the view to be alive.
    return self && self->uiViewCache.count(name) != 0;
}

BaseUIView* UIManager::getPeekView() {
    UIManager* self = instance();
    if (!self || self->uiViewStatck.empty()) return nullptr;
    return self->uiViewStatck.back().Get();
}

bool UIManager::IsLoadingUI(const std::string& uiPath) {
    UIManager* self = instance();
    if (!self) return false;
    // Compares whole paths. An entry counts until Update takes it off the queue, so a loaded
    // screen that is not yet open is still loading here.
    return std::any_of(self->m_LoadUIInfoQueue.begin(), self->m_LoadUIInfoQueue.end(),
                       [&](const auto& info) { return info->m_UIAssetPath == uiPath; });
}

bool UIManager::IsLoadingUI() {
    UIManager* self = instance();
    return self && !self->m_LoadUIInfoQueue.empty();
}

void UIManager::CheckUILoadingMaskState(const std::string& uiPath) {
    const std::string name = FileNameOf(uiPath);
    if (std::none_of(std::begin(kUILoadingMasks), std::end(kUILoadingMasks),
                     [&](const char* m) { return name == m; })) {
        return;
    }
    // Each call flips the path: erase returns 0 when it was absent, and then it is inserted. With
    // two paths in the set, taking one out leaves the mask up for the other.
    if (!s_hashsetUILoadingMask.erase(uiPath)) s_hashsetUILoadingMask.insert(uiPath);
    if (host::Canvas* mask = GetCanvasLayer(CanvasLayerOption::UIMask)) {
        mask->GetGameObject().SetActive(!s_hashsetUILoadingMask.empty());
    }
}

bool UIManager::IsLoadingMaskUp() { return !s_hashsetUILoadingMask.empty(); }

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kUIManagerResetFiled = TestReset::File(&UIManager::ResetForTests);

void UIManager::ResetForTests() {
    s_hashsetUILoadingMask.clear();
    // With the handle empty, the next instance() searches the scene and runs Init again.
    Current().Reset();
}

void UIManager::ShowUIAsync(const std::string& uiPath, CanvasLayerOption layer, bool addToNavigationHistory,
                            bool playAni, bool clearStack, LoadedAction callback) {
    UIManager* self = instance();
    if (!self) {
        host::Log::Error("ShowUIAsync " + uiPath + ": no screen manager in the scene");
        return;
    }
    // A second open of a queued path is dropped together with its callback; the first request
    // stands.
    if (IsLoadingUI(uiPath)) return;
    CheckUILoadingMaskState(uiPath);
    const std::string name = FileNameOf(uiPath);
    // A living view needs no template: it opens at once, ahead of the queue, and the callback runs
    // before this call returns.
    if (BaseUIView* cached = self->Lookup(name)) {
        self->Open(*cached, layer, addToNavigationHistory, playAni, clearStack);
        if (callback) callback(*cached);
        CheckUILoadingMaskState(uiPath);
        return;
    }
    auto info = std::make_shared<LoadUIInfo>();
    info->m_LayerOption = layer;
    info->m_AddToNavigationHistory = addToNavigationHistory;
    info->m_PlayAni = playAni;
    info->m_ClearStack = clearStack;
    info->m_UIAssetPath = uiPath;
    info->m_UIName = name;
    info->m_loadedAction = std::move(callback);
    // The entry must be in the queue before a template is handed over, because Complete and Fail
    // look for it there.
    self->m_LoadUIInfoQueue.push_back(info);
    if (std::shared_ptr<const host::Template> cachedTemplate = UIAssetSeams::CachedUiTemplate(uiPath)) {
        // This only marks the entry as done; the screen itself opens in a later Update.
        self->Complete(cachedTemplate->Name(), cachedTemplate);
        CheckUILoadingMaskState(uiPath);
        return;
    }
    // The load may finish after the manager is gone; the handle is then empty and the result is
    // ignored.
    host::Handle<UIManager> manager{self};
    UIViewLoader::LoadUIViewAsync(uiPath, [manager, uiPath](std::shared_ptr<const host::Template> loaded) {
        if (!manager) return;
        if (loaded) {
            manager->Complete(loaded->Name(), loaded);
        } else {
            manager->Fail(uiPath);
        }
    });
}

// Matches by name, so the template's own name must equal the file name of the requested path. An
// entry that is never marked keeps its place and holds back those behind it.
void UIManager::Complete(const std::string& uiName, std::shared_ptr<const host::Template> loaded) {
    for (const auto& info : m_LoadUIInfoQueue) {
        if (info->m_UIName == uiName) {
            info->LoadedUIObj = loaded;
            info->IsDone = true;
        }
    }
}

void UIManager::Fail(const std::string& uiPath) {
    // A template that is not there would hold up every open behind it: drop the open instead.
    for (const auto& info : m_LoadUIInfoQueue) {
        // An entry that already has its template keeps it. A failed one is dropped by Update, and
        // its callback does not run.
        if (info->m_UIAssetPath == uiPath && !info->IsDone) info->IsFailed = true;
    }
    host::Log::Error("screen template not found: " + uiPath);
}

BaseUIView* UIManager::Instantiate(const host::Template& loaded, CanvasLayerOption layer) {
    host::Canvas* canvas = GetCanvasLayer(layer);
    host::GameObject& object = loaded.Instantiate(canvas ? &canvas->GetGameObject() : nullptr);
    // Must come before the name is read, because that name can become the view's asset name and so
    // its cache key.
    host::Template::StripClone(object);
    const std::string& name = object.Name();
    BaseUIView* view = object.GetComponent<BaseUIView>();
    if (!view) {
        host::Log::Error("screen template " + loaded.Name() + " has no view");
        // Without a view nothing could find or close the object again, so it does not stay in the
        // scene.
        host::Engine::Destroy(object);
        return nullptr;
    }
    // A view that already carries an asset name keeps it.
    if (view->uiAssetName().empty()) view->SetUIAssetName(name);
    view->DeclareWidgets();
    ListTemplateTriggers(*view);
    return view;
}

// Opens at most one screen per call, and only from the front: if A is still loading and B behind
// it is done, B waits. Failed entries are passed over once they reach the front.
void UIManager::Update() {
    while (!m_LoadUIInfoQueue.empty() && m_LoadUIInfoQueue.front()->IsFailed) m_LoadUIInfoQueue.pop_front();
    if (m_LoadUIInfoQueue.empty() || !m_LoadUIInfoQueue.front()->IsDone) return;
    const std::shared_ptr<LoadUIInfo> info = m_LoadUIInfoQueue.front();
    // Taken off before the view opens, so IsLoadingUI no longer counts this entry and the callback
    // may ask for the same path again.
    m_LoadUIInfoQueue.pop_front();
    BaseUIView* view = Instantiate(*info->LoadedUIObj, info->m_LayerOption);
    if (!view) return;
    Open(*view, info->m_LayerOption, info->m_AddToNavigationHistory, info->m_PlayAni, info->m_ClearStack);
    if (info->m_loadedAction) info->m_loadedAction(*view);
}

BaseUIView* UIManager::ShowUI(const std::string& uiPath, CanvasLayerOption layer, bool addToNavigationHistory,
                              bool playAni, bool clearStack) {
    UIManager* self = instance();
    if (!self) {
        host::Log::Error("ShowUI " + uiPath + ": no screen manager in the scene");
        return nullptr;
    }
    const std::string name = FileNameOf(uiPath);
    BaseUIView* view = self->Lookup(name);
    // Looks for a living view first, then a preloaded template, and only then asks the loader to
    // find one.
    if (!view) {
        std::shared_ptr<const host::Template> loaded;
        if (auto it = self->uiViewTemplateParentCache.find(name);
            it != self->uiViewTemplateParentCache.end()) {
            loaded = it->second;
        } else {
            loaded = UIViewLoader::FindTemplate(uiPath);
        }
        if (!loaded) {
            host::Log::Error("screen template not found: " + uiPath);
            return nullptr;
        }
        view = self->Instantiate(*loaded, layer);
        if (!view) return nullptr;
        view->layer = layer;
    }
    self->Open(*view, layer, addToNavigationHistory, playAni, clearStack);
    return view;
}

void UIManager::ShowUI(BaseUIView& view, CanvasLayerOption layer, bool addToNavigationHistory, bool playAni,
                       bool clearStack) {
    // The caller brings the view, so no template is needed; without a manager nothing happens.
    if (UIManager* self = instance()) self->Open(view, layer, addToNavigationHistory, playAni, clearStack);
}

void UIManager::Open(BaseUIView& view, CanvasLayerOption layer, bool addToNavigationHistory, bool playAni,
                     bool clearStack) {
    // Show, Hide and the announcements run other code that may destroy the view. The handle is
    // tested after them before the view is used again.
    host::Handle<BaseUIView> handle{&view};
    host::Canvas* canvas = GetCanvasLayer(layer);
    if (canvas && view.GetGameObject().Parent() != &canvas->GetGameObject()) {
        // Keeps the local placement, as the template laid it out.
        view.GetGameObject().SetParent(&canvas->GetGameObject(), false);
    }
    // The last sibling is drawn over the other screens of its layer.
    view.GetGameObject().SetAsLastSibling();
    if (clearStack) {
        // Stops at one entry: from A, B, C it hides C, then B, and leaves A at the bottom of the
        // history.
        while (uiViewStatck.size() > 1) {
            host::Handle<BaseUIView> top = uiViewStatck.back();
            if (IsLive(top)) top->Hide(false, false);
            uiViewStatck.pop_back();
        }
        Announce(NotificationConstant::CLEARSTATCK);
        if (!handle) return;
    }
    if (addToNavigationHistory) {
        if (!uiViewStatck.empty()) {
            host::Handle<BaseUIView> top = uiViewStatck.back();
            // Already on top: the view is shown again without a second history entry, so one
            // HideUI still leads back to the screen below. No open is announced.
            if (top.Get() == &view) {
                view.Show(playAni);
                return;
            }
            // The covered screen is hidden but not destroyed, since HideUI shows it again later.
            if (IsLive(top)) top->Hide(playAni, false);
        }
        uiViewStatck.push_back(handle);
    }
    if (!handle) return;
    // An entry whose view was destroyed behind the manager's back (with a parent it was attached
    // to) gives way to the view built again: kept, it would hide the new view from every lookup,
    // and HideUI could never close it.
    auto cached = uiViewCache.find(view.uiAssetName());
    // A living view already filed under this name keeps its place.
    if (cached == uiViewCache.end()) {
        uiViewCache.emplace(view.uiAssetName(), handle);
    } else if (!IsLive(cached->second)) {
        cached->second = handle;
    }
    view.Show(playAni);
    // Show itself may have closed the view, and listeners must not be handed one that is gone.
    if (handle) Announce(NotificationConstant::UI_OPEN_FROM_UI_MANAGER, handle.Get());
}

// Drops every entry of this view and the dead ones with it, keeping the order of the rest, so that
// the new top is a view that can be shown.
void UIManager::Remove(BaseUIView& view) {
    std::vector<host::Handle<BaseUIView>> kept;
    for (const auto& entry : uiViewStatck) {
        if (IsLive(entry) && entry.Get() != &view) kept.push_back(entry);
    }
    uiViewStatck = std::move(kept);
}

void UIManager::StatckPop(BaseUIView& view) {
    if (UIManager* self = instance()) self->Remove(view);
}

void UIManager::HideUI(const std::string& assetName, bool destroyed, bool playAni) {
    UIManager* self = instance();
    if (!self) return;
    BaseUIView* view = self->Lookup(assetName);
    if (!view) return;
    host::Handle<BaseUIView> handle{view};
    // Has to be known before Remove takes the entries away.
    const bool stacked = std::any_of(self->uiViewStatck.begin(), self->uiViewStatck.end(),
                                     [&](const auto& entry) { return entry.Get() == view; });
    if (stacked) {
        self->Remove(*view);
        // With A below B, hiding B brings A back. Hiding A shows B again, which was on top anyway.
        if (!self->uiViewStatck.empty() && IsLive(self->uiViewStatck.back()))
            self->uiViewStatck.back()->Show(playAni);
    }
    if (handle) handle->Hide(playAni, destroyed);
    // A screen that is only hidden keeps its cache entry and its bundle, and the next open reuses
    // the view.
    if (destroyed) {
        UIAssetSeams::ReleaseUiBundle(assetName);
        self->uiViewCache.erase(assetName);
    }
}

void UIManager::CleanAllUI() {
    UIManager* self = instance();
    if (!self) return;
    // The views are forgotten first and their objects destroyed below without a Hide. The load
    // queue is not touched, so pending opens still come up afterwards.
    self->uiViewCache.clear();
    self->uiViewStatck.clear();
    host::GameObject* parent = self->GetGameObject().Parent();
    const std::vector<EasyUISettings*> settings =
        parent ? parent->GetComponentsInChildren<EasyUISettings>(true) : std::vector<EasyUISettings*>{};
    if (!settings.empty()) {
        for (const CanvasLayer& layer : settings.front()->canvasLayers) {
            // Whatever is parked in the cache pool survives the cleaning.
            if (layer.name == "CachePool") continue;
            host::GameObject* object = parent->FindChild("CanvasLayers/" + layer.name);
            if (!object) continue;
            // Takes every child of the layer, whether it was in the cache or not. Counting upwards
            // needs Destroy to leave the child list as it is for now; if children went at once,
            // every second one would be skipped.
            for (std::size_t i = 0; i < object->ChildCount(); ++i) host::Engine::Destroy(object->GetChild(i));
        }
    }
    // The templates of the screens just dropped are parsed again when next opened; the preloaded
    // ones and those of opens still queued are held there and stay.
    host::Resources::Instance().UnloadUnusedAssets();
}

void UIManager::Preload(const std::string& uiPath) {
    UIManager* self = instance();
    if (!self) return;
    const std::string name = FileNameOf(uiPath);
    // Only templates that have arrived are counted here, not loads still under way.
    if (self->uiViewTemplateParentCache.count(name) != 0) return;
    host::Handle<UIManager> manager{self};
    const double started = host::Engine::Require().RealtimeSinceStartup();
    UIViewLoader::LoadUIViewAsync(
        uiPath,
        [manager, name, started](std::shared_ptr<const host::Template> loaded) {
            if (!manager || !loaded) return;
            char seconds[32];
            const double taken = host::Engine::Require().RealtimeSinceStartup() - started;
            auto [end, ec] = std::to_chars(seconds, seconds + sizeof seconds, taken);
            // to_chars writes no terminating zero, so the text ends at the returned pointer; on an
            // error it is empty.
            DebugUtil::log("Preload " + name + " " + std::string(seconds, ec == std::errc() ? end : seconds) +
                           "s");
            // Holding the template here lets a later ShowUI build the screen without loading. If
            // two loads of one name overlap, emplace keeps the first.
            manager->uiViewTemplateParentCache.emplace(name, std::move(loaded));
        },
        false);
}

std::vector<BaseUIView*> UIManager::CachedViews() {
    std::vector<BaseUIView*> views;
    if (UIManager* self = instance()) {
        for (const auto& [name, view] : self->uiViewCache) {
            // Entries of destroyed views can linger in the cache until the screen is opened again,
            // so they are skipped.
            if (IsLive(view)) views.push_back(view.Get());
        }
    }
    return views;
}

// Lists the history from the bottom up, without dead entries. The pointers are plain ones, so use
// them at once and do not store them.
std::vector<BaseUIView*> UIManager::NavigationStack() {
    std::vector<BaseUIView*> views;
    if (UIManager* self = instance()) {
        for (const auto& view : self->uiViewStatck) {
            if (IsLive(view)) views.push_back(view.Get());
        }
    }
    return views;
}
