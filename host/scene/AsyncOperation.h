#pragma once

#include <functional>
#include <vector>

namespace host {

// The progress of an asynchronous scene load or unload. Progress runs from 0 to 0.9 while loading;
// a load held by SetAllowSceneActivation(false) stays at 0.9 until it is allowed, then reaches 1 as
// the scene activates, and IsDone turns true. Completion callbacks run on the main thread, once.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    // Called when the operation completes; at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;

    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace host
