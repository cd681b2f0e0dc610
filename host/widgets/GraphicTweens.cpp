/*
 * Makes tweens that write a widget's field through a getter and setter pair, both handed to one
 * shared helper that guards against the widget being destroyed.
 */
#include "host/widgets/GraphicTweens.h"

#include "host/scene/GameObject.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Graphic.h"

namespace host::Tweens {

namespace {

// A value of the live component, read and written while its object lives.
template <class W, class T, class Get, class Set>
std::shared_ptr<Tween> OnWidget(W& target, Get get, Set set, const T& to, float seconds) {
    // The callbacks hold a handle, not a reference, because the shared tween can outlive the
    // widget. Once the widget is gone the getter yields a zero value, the setter does nothing and
    // the link below reads false.
    Handle<W> widget{&target};
    auto tween = MakeTween<T>([widget, get]() -> T { return widget ? get(*widget.Get()) : T{}; },
                              [widget, set](const T& value) {
                                  if (widget) set(*widget.Get(), value);
                              },
                              to, seconds);
    tween->SetLink([widget] { return static_cast<bool>(widget); });
    // The target is the game object, not the component, so tweens on different widgets of one
    // object share the same target.
    tween->SetTarget(&target.GetGameObject());
    return tween;
}

}  // namespace

std::shared_ptr<Tween> Fill(Image& target, float to, float seconds) {
    return OnWidget<Image, float>(
        target, [](const Image& i) { return i.fillAmount; },
        [](Image& i, const float& v) { i.fillAmount = v; }, to, seconds);
}

std::shared_ptr<Tween> Color(Graphic& target, const glm::vec4& to, float seconds) {
    return OnWidget<Graphic, glm::vec4>(
        target, [](const Graphic& g) { return g.color; }, [](Graphic& g, const glm::vec4& v) { g.color = v; },
        to, seconds);
}

}  // namespace host::Tweens
