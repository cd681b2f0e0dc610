#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "ui/view/BaseUIView.h"

class ChapterForecastView_2;
namespace host {
class GameObject;
class Template;
}  // namespace host

// The inner view of the fixed-timing chapter screen: two word effects, the appearing one shown
// for its clip and f_wait seconds, then the disappearing one; the outer view fades out
// f_forward seconds before the disappearing clip ends.
class ChapterForecastView_3 : public BaseUIView {
public:
    static constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/other";
    static constexpr const char* kAppear = "words_appear";
    static constexpr const char* kDisappear = "words_disappear";
    static constexpr const char* kLayer = "ChapterForecast";
    static constexpr int kSortingOrder = 10;

    host::Handle<host::GameObject> Effect_Appear;
    host::Handle<host::GameObject> Effect_Disappear;
    host::Handle<ChapterForecastView_2> parent;
    float f_wait = 3;
    float f_forward = 0;
    glm::vec3 Pos{0, 0, 0};
    std::shared_ptr<const host::Template> obj_appear;
    std::shared_ptr<const host::Template> obj_Disappear;

    void LoadEffect();
    void PlayAnim();
    void CloseUI();
    // The length of the first clip of the first animator below the object; 0 without one.
    static float GetPlayTime(host::GameObject* go);

protected:
    void Update() override;

private:
    host::Task Switch(float seconds);
    host::Task CloseLater(float seconds);
};
