#pragma once

#include <array>
#include <memory>
#include <string>

#include "host/scene/SceneManager.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/view/DeclaredView.h"

namespace host {
class AsyncOperation;
}

enum class LoadingType { none = 0, scene = 1, custom = 2 };

// The one loading screen: start-up and patch progress with a text, a second bar for single patch
// files, and every change of map, which it runs itself: first the empty scene "Nothing" (so the
// old map is gone before the new one loads), then the map from its scene bundle.
class LoadingSceneView : public DeclaredView<LoadingSceneView> {
public:
    static constexpr const char* kAssetName = "LoadingSceneView";
    static constexpr const char* kTransitionScene = "Nothing";
    static constexpr const char* kSceneFolder = "Assets/Kelvast/Art/Optimized Scenes";
    static constexpr const char* kPadPicture = "NewSpriteSheet/LoadingBg/pad/pad_wudu";
    static constexpr const char* kNormalPicture = "NewSpriteSheet/LoadingBg/normal";
    static constexpr const char* kFailedText = "场景加载失败，点击确定回到登录界面！";

    host::RawImage* m_RawImg = nullptr;
    host::Image* progressBar = nullptr;
    host::Image* progressBg = nullptr;
    host::Text* txtTips = nullptr;
    host::Image* gb_hot_progressBar = nullptr;
    host::Image* hot_progressBar = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&LoadingSceneView::m_RawImg>("m_RawImg"),
            Widget<&LoadingSceneView::progressBg>("progressBg"),
            Widget<&LoadingSceneView::progressBar>("progressBg/progressBar"),
            Widget<&LoadingSceneView::txtTips>("txtTips"),
            Widget<&LoadingSceneView::gb_hot_progressBar>("gb_hot_progressBar"),
            Widget<&LoadingSceneView::hot_progressBar>("gb_hot_progressBar/hot_progressBar"),
        };
    }

    LoadingType currentLoadingType = LoadingType::none;
    int nowProcess = 0;
    int toProcess = 0;
    bool isLoadFinished = false;
    bool nothingLoadOk = false;

    void setProcessInfo(const std::string& tips, int process);
    void loadScene();
    void UpdateBgImg(const std::string& texture);
    void UpdateBgSize();
    void ShowOrHideOneFile(bool isShow);
    void SceneLoadedCallback(const std::string& sceneName);
    // The map's scene never came: the player is asked to go back to login.
    void SceneFailedCallback(const std::string& sceneName, const std::string& error);
    bool TransitionRunning() const { return transition_ != nullptr; }

    // The background picture for the screen's aspect; `sceneTip` picks one of the four at random.
    static std::string BackgroundFor(bool sceneTip);
    // The rectangle of a widget's object, or nullptr.
    static host::RectTransform* RectOf(const host::Component* widget);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    host::Task LoadNothing();
    host::Task LoadMap();

    std::shared_ptr<host::AsyncOperation> transition_;
    int loadedCallback_ = 0;
};
