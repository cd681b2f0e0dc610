#include "features/dungeons/panels/MainDungeonMarryEndView.h"

#include <memory>

#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/ShakeTween.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "util/sound/SoundUtil.h"

namespace {

constexpr float kStep = 0.1f;
constexpr float kFlourishDelay = 0.25f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 6;
constexpr int kShakeVibrato = 20;

}  // namespace

void MainDungeonMarryEndView::Start() {
    DeclareWidgets();
    const host::Handle<MainDungeonMarryEndView> self(this);
    host::Transform& title = imgTittle->GetGameObject().GetTransform();
    title.SetLocalScale(glm::vec3(4));
    auto swell = std::make_shared<host::Sequence>();
    swell->Append(host::Tweens::Scale(title, glm::vec3(8), kStep));
    swell->Append(host::Tweens::Scale(title, glm::vec3(1), kStep));
    swell->SetLink([self] { return bool(self); });
    swell->OnComplete([self] {
        MainDungeonMarryEndView* view = self.Get();
        if (!view) return;
        auto shake = host::Tweens::ShakePosition(view->GetGameObject().GetTransform(), kShakeSeconds,
                                                 kShakeStrength, kShakeVibrato, 0, true);
        shake->SetLink([self] { return bool(self); });
        shake->OnComplete([] {
            host::UserLines::Say("on screen: the wedding panel's end effect");
            SoundUtil::playUISound(SoundUtil::ui_dungeon_end, 1, SoundUtil::AssetType::AudioClip,
                                   SoundUtil::kUIFolder);
        });
        host::TweenManager::Instance().Start(shake);
    });
    title_ = host::TweenManager::Instance().Start(swell);

    for (host::Image* image : {imgFlower1, imgFlower2, imgDecoration1, imgDecoration2}) {
        image->color.a = 0;
        host::Transform& at = image->GetGameObject().GetTransform();
        at.SetLocalScale(glm::vec3(0.5f));
        const host::Handle<host::Image> held(image);
        auto fade = host::Tweens::Fade([held] { return held ? held->color.a : 1.0f; },
                                       [held](float a) {
                                           if (held) held->color.a = a;
                                       },
                                       1, kStep, host::Handle<host::Object>(image));
        fade->SetDelay(kFlourishDelay);
        host::TweenManager::Instance().Start(fade);
        auto grow = host::Tweens::Scale(at, glm::vec3(1), kStep);
        grow->SetDelay(kFlourishDelay);
        grow->SetLink([held] { return bool(held); });
        host::TweenManager::Instance().Start(grow);
    }
}
