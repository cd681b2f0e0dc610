/*
 * Fills the unlock tip from its data and runs its timed show, ending in its own destruction. Init
 * sets the texts and the icon; Enter starts a width tween for the background, a sequence that
 * opens the body and a second sequence that ends the tip. All of them run on after Enter returns,
 * so they reach the view and its rectangles through handles.
 */
#include "features/temperament/xingge/tips/UnlockBuffView.h"

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/sprite/SpriteLoader.h"
#include "features/temperament/xingge/tips/XingGeValueChangeData.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

host::RectTransform& RectOf(host::GameObject& object) {
    if (auto* rect = object.GetComponent<host::RectTransform>()) return *rect;
    return object.AddComponent<host::RectTransform>();
}

// A tween of one side of the rectangle's size.
std::shared_ptr<host::Tween> Side(host::RectTransform& rect, int axis, float to, float seconds) {
    host::Handle<host::RectTransform> at(&rect);
    return host::Tweens::Fade([at, axis] { return at ? at->SizeDelta()[axis] : 0.0f; },
                              [at, axis](float value) {
                                  if (!at) return;
                                  // The size is read afresh at each step, so two tweens can drive
                                  // the width and height of one rectangle at once without undoing
                                  // each other.
                                  glm::vec2 size = at->SizeDelta();
                                  size[axis] = value;
                                  at->SetSizeDelta(size);
                              },
                              to, seconds, at);
}

}  // namespace

void UnlockBuffView::Init(const XingGeValueChangeData& data) {
    DeclareWidgets();
    Text_name->text = data.text1;
    Text_content->text = data.text2;
    const std::string atlas = "SpriteSheet/" + data.pictureMerge;
    // When no sprite can be loaded, the icon still gets one that names its atlas and picture.
    Img_icon->sprite = SpriteLoader::LoadSprite(atlas, data.icon).value_or(host::Sprite{atlas, data.icon});
}

void UnlockBuffView::Enter() {
    DeclareWidgets();
    host::RectTransform& bg = RectOf(Img_bg->GetGameObject());
    host::RectTransform& body = RectOf(*content);
    host::Handle<UnlockBuffView> self(this);
    const auto alive = [self] { return static_cast<bool>(self); };
    host::TweenManager& tweens = host::TweenManager::Instance();

    tweens.Start(Side(bg, 0, kOpenWidth, 0.8f));

    auto opening = std::make_shared<host::Sequence>();
    opening->Insert(0, Side(body, 0, kOpenWidth, 1));
    // The target is the background's height at this moment; the background's own tween changes
    // only its width.
    opening->Insert(0, Side(body, 1, bg.SizeDelta().y, 1));
    // Appended behind the two 1 s tweens, so the mark grows from second 1 to second 2, starting as
    // the other sequence switches it on.
    opening->Append(host::Tweens::Scale(Img_finish->GetGameObject().GetTransform(), glm::vec3(1), 1));
    opening->SetLink(alive);
    tweens.Start(opening);

    auto life = std::make_shared<host::Sequence>();
    life->AppendInterval(1);
    life->AppendCallback([self] {
        if (self) self->Img_finish->GetGameObject().SetActive(true);
    });
    // One second has already passed, so 3 - 1 = 2 more put the destruction at second 3.
    life->AppendInterval(kLifetime - 1);
    life->AppendCallback([self] {
        if (self) host::Engine::Destroy(self->GetGameObject());
    });
    life->SetLink(alive);
    tweens.Start(life);
}
