/*
 * Plays an appearing and a disappearing effect in turn and then has the outer view fade out.
 * LoadEffect requests both templates, Update waits until both are there, builds them and calls
 * PlayAnim, which starts the timed routines Switch and CloseLater. Both routines count from the
 * same moment, using lengths read from the animators.
 */
#include "features/quests/windows/ChapterForecastView_3.h"

#include <exception>
#include <string>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "features/quests/windows/ChapterForecastView_2.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/widgets/Template.h"
#include "ui/util/Util_ZAD.h"

namespace {

// An empty load and text that Parse rejects both come back as null, so no exception reaches the
// load callback.
std::shared_ptr<const host::Template> Parsed(const AssetObject& loaded) {
    if (!loaded) return nullptr;
    try {
        return host::Template::Parse(loaded->text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Switched on, off and on again, so that what it plays starts over.
void Restart(host::GameObject& object) {
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
}

}  // namespace

void ChapterForecastView_3::LoadEffect() {
    // Effects that are already built are played again without another load.
    if (Effect_Appear) {
        PlayAnim();
        return;
    }
    const host::Handle<ChapterForecastView_3> self(this);
    ResourcesMgr& resources = ResourcesMgr::getInstance();
    resources.loadEffectAsync(kEffectFolder, kAppear, [self](AssetObject loaded) {
        if (ChapterForecastView_3* view = self.Get()) view->obj_appear = Parsed(loaded);
    });
    resources.loadEffectAsync(kEffectFolder, kDisappear, [self](AssetObject loaded) {
        if (ChapterForecastView_3* view = self.Get()) view->obj_Disappear = Parsed(loaded);
    });
}

void ChapterForecastView_3::Update() {
    // The two loads may finish in either order, so nothing is built until both templates are held.
    if (!obj_appear || !obj_Disappear) return;
    host::GameObject& appear = obj_appear->Instantiate(&GetGameObject());
    host::GameObject& disappear = obj_Disappear->Instantiate(&GetGameObject());
    for (host::GameObject* effect : {&appear, &disappear}) {
        effect->GetTransform().SetLocalPosition(Pos);
        Util_ZAD::SetGOLayer(*effect, kLayer);
        for (host::MeshRenderer* renderer : effect->GetComponentsInChildren<host::MeshRenderer>(true))
            renderer->sortingOrder = kSortingOrder;
    }
    disappear.SetActive(false);
    Effect_Appear = &appear;
    Effect_Disappear = &disappear;
    // Dropping the templates makes the check at the top return from the next frame on; otherwise
    // each frame would build another pair.
    obj_appear.reset();
    obj_Disappear.reset();
    PlayAnim();
}

float ChapterForecastView_3::GetPlayTime(host::GameObject* go) {
    host::Animator* animator = go ? go->GetComponentInChildren<host::Animator>(true) : nullptr;
    const host::AnimatorController* controller = animator ? animator->RuntimeController() : nullptr;
    // Takes the first state's length, or 0 when there is no animator, controller or state, in
    // which case only the fixed waits count.
    const float length = controller && !controller->states.empty() ? controller->states.front().length : 0;
    DebugUtil::log("动画长度：" + std::to_string(length));
    return length;
}

void ChapterForecastView_3::PlayAnim() {
    host::GameObject* appear = Effect_Appear.Get();
    host::GameObject* disappear = Effect_Disappear.Get();
    if (!appear || !disappear) return;
    appear->SetActive(true);
    disappear->SetActive(false);
    const float a = GetPlayTime(appear);
    const float d = GetPlayTime(disappear);
    // With a = 2 and d = 3, and for example f_wait = 1 and f_forward = 0.5, the switch comes at 3
    // seconds and the close at 5.5, half a second before the second effect ends at 6.
    StartCoroutine(Switch(a + f_wait));
    StartCoroutine(CloseLater(f_wait + a + d - f_forward));
}

host::Task ChapterForecastView_3::Switch(float seconds) {
    co_await host::WaitForSeconds{seconds};
    // Each effect is looked up again after the wait, since either may have been destroyed
    // meanwhile.
    if (host::GameObject* appear = Effect_Appear.Get()) appear->SetActive(false);
    if (host::GameObject* disappear = Effect_Disappear.Get()) Restart(*disappear);
}

host::Task ChapterForecastView_3::CloseLater(float seconds) {
    co_await host::WaitForSeconds{seconds};
    CloseUI();
}

void ChapterForecastView_3::CloseUI() {
    // The close is left to the outer view, which fades its mask first; without a parent nothing
    // happens.
    if (ChapterForecastView_2* outer = parent.Get()) outer->FadeOut();
}
