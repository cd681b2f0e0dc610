/*
 * Plays the win panel's entrance. Awake loads the end effect, Start swells the title and sets off
 * the decorations, and the title's completion shows the effect with its sound.
 */
#include "features/dungeons/panels/MainDungeonPanelWinAccountView.h"

#include <memory>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/dungeons/panels/DungeonEndEffect.h"
#include "features/dungeons/panels/ResultFlourish.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "util/sound/SoundUtil.h"

namespace {

constexpr float kStep = 0.1f;
constexpr float kFlourishDelay = 0.25f;

}  // namespace

DungeonEndEffect& MainDungeonPanelWinAccountView::EndEffect() {
    return DungeonEndEffect::Of(GetGameObject());
}

void MainDungeonPanelWinAccountView::Awake() {
    DeclaredView<MainDungeonPanelWinAccountView>::Awake();
    // Loaded here so the effect is requested before the title animation calls for it.
    EndEffect().Load();
}

void MainDungeonPanelWinAccountView::Start() {
    DeclareWidgets();
    host::Transform& title = imgTittle->GetGameObject().GetTransform();
    // The title starts at four times its size, grows to eight and drops to one, each step taking
    // 0.1 seconds, so it settles after 0.2.
    title.SetLocalScale(glm::vec3(4));
    auto swell = std::make_shared<host::Sequence>();
    swell->Append(host::Tweens::Scale(title, glm::vec3(8), kStep));
    swell->Append(host::Tweens::Scale(title, glm::vec3(1), kStep));
    const host::Handle<MainDungeonPanelWinAccountView> self(this);
    // Ties the sequence to the view's life, as the tween works on the view's own title.
    swell->SetLink([self] { return bool(self); });
    swell->OnComplete([self] {
        if (MainDungeonPanelWinAccountView* view = self.Get()) view->EndEffect().Show();
        SoundUtil::playUISound(SoundUtil::ui_dungeon_end, 1, SoundUtil::AssetType::AudioClip,
                               SoundUtil::kUIFolder);
    });
    title_ = host::TweenManager::Instance().Start(swell);

    PlayResultFlourish({imgFlower1, imgFlower2, imgDecoration1, imgDecoration2}, kStep, kFlourishDelay);
    NotifyFacade(NotificationConstant::BUFF_LIST_VIEW_CLOSE);
}
