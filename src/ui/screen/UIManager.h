#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RenderTexture.h"
#include "ui/screen/CanvasLayerOption.h"
#include "ui/screen/LoadUIInfo.h"

class BaseUIView;

// Opens, stacks, hides and destroys screens on the eight canvas layers. Every opened view stays
// cached by its asset name (the file name of its UI path) until it is destroyed; screens opened
// with history form the navigation stack, whose top is the screen in front. Asynchronous opens
// queue up and the per-frame pump instantiates at most one of them per frame, in request order.
//
// Every open ends with "UI_OPEN_FROM_UI_MANAGER" (body: the BaseUIView*), except the one that only
// shows again the screen already on top; a stack clear sends "CLEARSTATCK".
//
// The manager sits on an object whose parent also holds "CanvasLayers" (the root canvas with one
// child canvas per layer) and "UI Camera". Main thread only.
class UIManager : public host::Component {
public:
    using LoadedAction = std::function<void(BaseUIView&)>;

    // The scene's manager, found on first use (and again after it was destroyed); nullptr when
    // the scene has none.
    static UIManager* instance();

    static void ShowUIAsync(const std::string& uiPath, CanvasLayerOption layer, bool addToNavigationHistory,
                            bool playAni, bool clearStack, LoadedAction callback = {});
    // Opens at once, loading the template synchronously when needed; nullptr when there is no
    // template for the path.
    static BaseUIView* ShowUI(const std::string& uiPath, CanvasLayerOption layer, bool addToNavigationHistory,
                              bool playAni, bool clearStack);
    static void ShowUI(BaseUIView& view, CanvasLayerOption layer, bool addToNavigationHistory, bool playAni,
                       bool clearStack);
    static void HideUI(const std::string& assetName, bool destroyed, bool playAni);
    static BaseUIView* GetUI(const std::string& assetName);
    static bool HasView(const std::string& name);
    static host::Canvas* GetCanvasLayer(CanvasLayerOption layer);
    static BaseUIView* getPeekView();
    static bool IsLoadingUI(const std::string& uiPath);
    static bool IsLoadingUI();
    static void CleanAllUI();
    static void Preload(const std::string& uiPath);
    static host::Canvas* rootCanvas();
    static host::Camera* uiCamera();
    static host::CanvasScaler* canvasScaler();
    static void StatckPop(BaseUIView& view);
    static void CheckUILoadingMaskState(const std::string& uiPath);

    // The live cached views in asset-name order, and the navigation stack bottom first; for
    // dumps and tests.
    static std::vector<BaseUIView*> CachedViews();
    static std::vector<BaseUIView*> NavigationStack();
    static bool IsLoadingMaskUp();
    // Forgets the process-wide mask set (tests).
    static void ResetForTests();

    // The text after the last "/" (and before a last ".") of a UI path.
    static std::string FileNameOf(const std::string& uiPath);

protected:
    void Update() override;

private:
    void Init();
    void Complete(const std::string& uiName, std::shared_ptr<const host::Template> loaded);
    void Fail(const std::string& uiPath);
    BaseUIView* Instantiate(const host::Template& loaded, CanvasLayerOption layer);
    BaseUIView* Lookup(const std::string& assetName) const;
    void Open(BaseUIView& view, CanvasLayerOption layer, bool addToNavigationHistory, bool playAni,
              bool clearStack);
    void Remove(BaseUIView& view);
    host::GameObject* Sibling(const char* name) const;

    static std::set<std::string> s_hashsetUILoadingMask;

    std::map<std::string, std::shared_ptr<const host::Template>> uiViewTemplateParentCache;
    std::map<std::string, host::Handle<BaseUIView>> uiViewCache;
    std::vector<host::Handle<BaseUIView>> uiViewStatck;
    std::map<std::int32_t, host::Handle<host::Canvas>> canvasLayers;
    std::deque<std::shared_ptr<LoadUIInfo>> m_LoadUIInfoQueue;
    host::Handle<host::Canvas> _RootCanvas;
    host::Handle<host::Camera> _UICamera;
    host::Handle<host::CanvasScaler> _CanvasScaler;
};
