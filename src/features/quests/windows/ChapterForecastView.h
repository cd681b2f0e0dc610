#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records/NewTaskPo.h"
#include "core/records/SubtitlesPo.h"
#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

namespace host {
class Animator;
class GameObject;
class Template;
}  // namespace host

// The chapter forecast: a full-screen title effect over hidden Dynamic, Game and System layers. It
// closes when the title animation has run to its end (or the view is no longer active), restores
// the layers and lets the task go on, at once (isNoticeAuto 1) or at the close (0). A forecast that
// cannot find its subtitle row, title effect or title animator closes at once as at the end, so
// that the layers never stay hidden and the task never waits for nothing.
class ChapterForecastView : public BaseUIView {
public:
    static constexpr const char* kAssetName = "ChapterForecast";
    static constexpr const char* kUIPath = "UI/ChapterForecast/ChapterForecast";
    static constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/other";
    static constexpr const char* kEffectBundlePrefix = "effect_bundle_";
    static constexpr const char* kAnimatorChild = "02";

    // The object of the forecast view last loaded, and the task row of the last forecast.
    static host::Handle<host::GameObject> go;
    static std::optional<NewTaskPo> nowTask;

    std::optional<SubtitlesPo> mSubtitlesPo;
    std::int32_t curID = 0;
    std::int32_t taskID = 0;
    host::Handle<host::Animator> ani;

    // Makes the view the screen of its path; once at start-up.
    static void Register();
    static void ShowChapterForecastView(std::int32_t noticeID, std::int32_t taskID);

    void Init(std::int32_t id, std::int32_t task);
    void SetData();
    void UpdateChapterForecast();

    // Places the loaded title effect below the view and takes the animator of its child "02"; for
    // the effect load, and for tests that hand an effect over.
    void OnEffectLoaded(const host::Template& effect);
    bool Playing() const { return registered_; }

protected:
    void OnDestroy() override;

private:
    // The close at the end: hides the view (unless it is going already), restores the layers and
    // lets a waiting task go on.
    void Close(bool hideView);
    void Fail(const std::string& why);

    bool registered_ = false;
    bool failed_ = false;
};
