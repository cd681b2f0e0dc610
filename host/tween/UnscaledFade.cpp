/*
 * Delegates to Fade for the tween itself, handing over the accessors and owner by move, then
 * changes two settings on the result before returning it.
 */
#include "host/tween/UnscaledFade.h"

#include <utility>

#include "host/tween/TargetTweens.h"

namespace host {
namespace Tweens {

std::shared_ptr<Tween> UnscaledFade(std::function<float()> get, std::function<void(float)> set, float to,
                                    float seconds, Handle<Object> owner) {
    std::shared_ptr<Tween> fade = Fade(std::move(get), std::move(set), to, seconds, std::move(owner));
    fade->SetUnscaled(true).SetAutoKill(false);
    return fade;
}

}  // namespace Tweens
}  // namespace host
