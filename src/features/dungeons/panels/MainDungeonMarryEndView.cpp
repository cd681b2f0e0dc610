/*
 * Plays the wedding panel's entrance as a chain: the title swells and settles, the panel shakes,
 * then the end effect and sound come. Each link starts the next from its completion callback,
 * while the flourish runs beside the chain.
 */
#include "features/dungeons/panels/MainDungeonMarryEndView.h"

#include <memory>

#include "features/dungeons/panels/DungeonEndEffect.h"
#include "features/dungeons/panels/ResultFlourish.h"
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

DungeonEndEffect& MainDungeonMarryEndView::EndEffect() { return DungeonEndEffect::Of(GetGameObject()); }

void MainDungeonMarryEndView::Awake() {
    DeclaredView<MainDungeonMarryEndView>::Awake();
    // Asked for at Awake, so that the load has the length of the title and shake to finish before
    // Show.
    EndEffect().Load();
}

void MainDungeonMarryEndView::Start() {
    DeclareWidgets();
    const host::Handle<MainDungeonMarryEndView> self(this);
    host::Transform& title = imgTittle->GetGameObject().GetTransform();
    // The title starts at four times its size, grows to eight and drops to one, each leg taking
    // kStep. With the half-second shake after it, the effect is due about 0.1 + 0.1 + 0.5 = 0.7
    // seconds after Start.
    title.SetLocalScale(glm::vec3(4));
    auto swell = std::make_shared<host::Sequence>();
    swell->Append(host::Tweens::Scale(title, glm::vec3(8), kStep));
    swell->Append(host::Tweens::Scale(title, glm::vec3(1), kStep));
    // The link ties the tween to the view, and the callbacks ask the handle again before they
    // touch it.
    swell->SetLink([self] { return bool(self); });
    swell->OnComplete([self] {
        MainDungeonMarryEndView* view = self.Get();
        if (!view) return;
        auto shake = host::Tweens::ShakePosition(view->GetGameObject().GetTransform(), kShakeSeconds,
                                                 kShakeStrength, kShakeVibrato, 0, true);
        shake->SetLink([self] { return bool(self); });
        shake->OnComplete([self] {
            if (MainDungeonMarryEndView* shaken = self.Get()) shaken->EndEffect().Show();
            SoundUtil::playUISound(SoundUtil::ui_dungeon_end, 1, SoundUtil::AssetType::AudioClip,
                                   SoundUtil::kUIFolder);
        });
        host::TweenManager::Instance().Start(shake);
    });
    title_ = host::TweenManager::Instance().Start(swell);

    PlayResultFlourish({imgFlower1, imgFlower2, imgDecoration1, imgDecoration2}, kStep, kFlourishDelay);
}
