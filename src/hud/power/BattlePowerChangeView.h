#pragma once

#include <cstdint>
#include <memory>

#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "host/tween/Tween.h"
#include "ui/view/BaseUIView.h"

namespace host {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace host

// The battle-power banner: the new total rolls from the old one in eight steps, the arrow and the
// amount of the change pop in beside it, and the banner slides in, stays and fades out. The screen
// stays open, invisible, after the fade and is reused by the next change.
class BattlePowerChangeView : public BaseUIView {
public:
    static constexpr const char* kType = "BattlePowerChangeView";
    static constexpr const char* PATH = "UI/BattlePowerChange/BattlePowerChangePrefab";
    static constexpr const char* kAtlas = "SpriteSheet/BattlePower";
    static constexpr const char* kItem = "BattlePowerChangeItemPrefab";
    static constexpr int kRollSteps = 8;
    static constexpr float kRollStepSeconds = 0.05f;

    host::Handle<host::GameObject> item;
    host::TweenHandle myTweener;
    host::TweenHandle upTweener;
    host::TweenHandle downTweener;
    host::TweenHandle fadeTweener;
    host::Handle<host::GameObject> signRoot;
    host::Handle<host::GameObject> power;
    host::Handle<host::Image> battlePowerChange;

    void DeclareWidgets() override;

    void showPowerChange(std::int64_t newPower, std::int64_t change);
    void buildAnim();
    static float calLength(std::int64_t newPower);
    // The banner's opacity group.
    host::CanvasGroup* ItemGroup() const;

private:
    void ShowRolled(std::int64_t value);
    host::Task ChangeMark(std::int64_t newPower, std::int64_t change);
    bool declared_ = false;
};
