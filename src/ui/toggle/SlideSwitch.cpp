/*
 * Builds an on/off switch and slides its knob when it is clicked. AddSlideSwitch instantiates the
 * template or builds plain parts, finds the pieces by name and sets the first state without
 * calling the callback. A click flips the state and the backgrounds at once, while the callback
 * waits for the knob to arrive. Until then IsMoveing blocks further clicks.
 */
#include "ui/toggle/SlideSwitch.h"

#include <memory>

#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

// Without the packaged template the switch is built of its named parts.
host::GameObject& BuildDefault(host::GameObject& parent) {
    host::GameObject& root = host::GameObject::Create("SlideSwitch", &parent);
    root.AddComponent<host::RectTransform>().SetSizeDelta({76, 36});
    host::Template::AddWidget(root, "Button");
    for (const char* name : {"OpenBg", "CloseBg", "BarImg"}) {
        host::GameObject& part = host::GameObject::Create(name, &root);
        // Of the three names just BarImg starts with 'B', so it gets the 36 by 36 knob size and
        // the backgrounds fill the full 76 by 36.
        part.AddComponent<host::RectTransform>().SetSizeDelta(name[0] == 'B' ? glm::vec2{36, 36}
                                                                             : glm::vec2{76, 36});
        // The parts do not take pointer hits, which leaves clicks to other graphics of the switch.
        part.AddComponent<host::Image>().raycastTarget = false;
    }
    return root;
}

}  // namespace

host::GameObject& SlideSwitch::AddSlideSwitch(host::GameObject& parent, bool initSwitch,
                                              std::function<void(bool)> callFunc) {
    host::GameObject* made = nullptr;
    if (auto asset = host::Resources::Instance().LoadTemplate(kTemplatePath)) made = &asset->Instantiate(&parent);
    else made = &BuildDefault(parent);
    host::GameObject& object = *made;
    SlideSwitch& slide = object.GetOrAddComponent<SlideSwitch>();
    // A template must use these child names. A part that is not found is skipped wherever it would
    // be used.
    slide.SliderTrans = object.FindChild("BarImg");
    slide.OpenBgObj = object.FindChild("OpenBg");
    slide.CloseBgObj = object.FindChild("CloseBg");
    // The listener keeps a handle instead of a pointer, so a click after the component is gone
    // does nothing.
    PointerClickListener::Get(object).onClick = [handle = host::Handle<SlideSwitch>(slide)](host::GameObject*) {
        if (SlideSwitch* live = handle.Get()) live->OnClick();
    };
    slide.ShowState(initSwitch);
    slide.EventCallback = std::move(callFunc);
    slide.SwitchState = initSwitch;
    if (host::GameObject* knob = slide.SliderTrans.Get())
        knob->GetTransform().SetLocalPosition({initSwitch ? 17.0f : -17.0f, 0, 0});
    object.GetTransform().SetLocalPosition({0, 0, 0});
    return object;
}

void SlideSwitch::ShowState(bool on) {
    if (host::GameObject* open = OpenBgObj.Get()) open->SetActive(on);
    if (host::GameObject* close = CloseBgObj.Get()) close->SetActive(!on);
}

void SlideSwitch::OnClick() {
    if (IsMoveing) return;
    // SwitchState already holds the new value during the slide, before the callback has been told
    // of it.
    SwitchState = !SwitchState;
    ShowState(SwitchState);
    host::GameObject* knob = SliderTrans.Get();
    // Without a knob there is no slide to wait for, so the callback runs at once and IsMoveing
    // stays false.
    if (!knob) {
        if (EventCallback) EventCallback(SwitchState);
        return;
    }
    IsMoveing = true;
    // Starts from the present position so that the slide changes x alone and keeps y and z.
    glm::vec3 to = knob->GetTransform().LocalPosition();
    to.x = SwitchState ? 19.0f : -19.0f;
    auto slide = host::Tweens::LocalMove(knob->GetTransform(), to, kSlideSeconds);
    slide->OnComplete([handle = host::Handle<SlideSwitch>(*this)] {
        SlideSwitch* live = handle.Get();
        if (!live) return;
        // Cleared before the callback runs, so a click raised from inside it is accepted. If the
        // switch was destroyed during the slide, the callback is not called.
        live->IsMoveing = false;
        if (live->EventCallback) live->EventCallback(live->SwitchState);
    });
    host::TweenManager::Instance().Start(slide);
}
