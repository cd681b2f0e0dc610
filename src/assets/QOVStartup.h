#pragma once

#include <atomic>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "ui/screen/CanvasLayerOption.h"

// The main scene's start-up component: from the moment the main scene starts it drives the client
// to the login road (patching, static data, the account system, the game clock, the command
// table, the resource table, every proxy's data, the video cache) and feeds the loading screen
// with a tip and a progress value.
class QOVStartup : public host::Component {
public:
    static inline float scaleFactor = 1.0f;

    void AssetBundleManagerInitWorksDone();
    void OnStaticDataLoadedCallback();
    void showLoadProcess(const std::string& tips, int process);
    // The Android back key released: the channel's exit, or the quit question.
    void OnBackKeyReleased();
    // Where the quit question opens: over the loading layer's screens while one is open, else on
    // the overlay layer.
    static CanvasLayerOption QuitQuestionLayer();
    void CloseGame();
    void setDesignContentScale() {}

    // Clears the video cache folder (made when missing).
    static void deleteVideo();
    static void deleteDirs(const std::string& folder);

    // Loads the newbie-dungeon title effect once: kept across scene loads, hidden until played.
    void loadNewbieEffect();
    // Shows the title effect over the screens and plays it, only in the newbie dungeon.
    void playNewEffect();
    host::GameObject* NewbieEffect() const { return Effect.Get(); }

    // The start-up component of the main scene, or nullptr.
    static QOVStartup* Current();

    const std::string& Tips() const { return _tips; }
    int Process() const { return _process; }
    bool QuitRequested() const { return quitRequested_; }

protected:
    void Start() override;
    void Update() override;

private:
    host::Task PreLoadAssetBundle();
    host::Task LoadAllStaticData();
    host::Task QOVGameStartup();
    host::Task enterGame();

    host::Handle<host::GameObject> Effect;
    std::atomic<bool> _isStaticDataFinished{false};
    std::string _tips;
    int _process = 0;
    bool quitRequested_ = false;
};
