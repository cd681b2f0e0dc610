/*
 * Fades and grows a set of images together, each from clear and half size to opaque and full size.
 */
#include "features/dungeons/panels/ResultFlourish.h"

#include <glm/glm.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"

void PlayResultFlourish(std::initializer_list<host::Image*> images, float step, float delay) {
    for (host::Image* image : images) {
        // Null entries are skipped, so a caller may pass widgets that were not found.
        if (!image) continue;
        // Set at once and not by the tween, so the image stays unseen during the delay.
        image->color.a = 0;
        host::Transform& at = image->GetGameObject().GetTransform();
        at.SetLocalScale(glm::vec3(0.5f));
        const host::Handle<host::Image> held(image);
        auto fade = host::Tweens::Fade([held] { return held ? held->color.a : 1.0f; },
                                       [held](float a) {
                                           if (held) held->color.a = a;
                                       },
                                       1, step, host::Handle<host::Object>(image));
        fade->SetDelay(delay);
        host::TweenManager::Instance().Start(fade);
        // Ends at scale 1 whatever scale the image had before.
        auto grow = host::Tweens::Scale(at, glm::vec3(1), step);
        grow->SetDelay(delay);
        // Ends the growth with the image, whose transform it drives.
        grow->SetLink([held] { return bool(held); });
        host::TweenManager::Instance().Start(grow);
    }
}
