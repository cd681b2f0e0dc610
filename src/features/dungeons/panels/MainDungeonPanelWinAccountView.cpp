#include "features/dungeons/panels/MainDungeonPanelWinAccountView.h"

#include <memory>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "util/sound/SoundUtil.h"

namespace {

constexpr float kStep = 0.1f;
constexpr float kFlourishDelay = 0.25f;

}  // namespace

void MainDungeonPanelWinAccountView::Start() {
    DeclareWidgets();
    host::Transform& title = imgTittle->GetGameObject().GetTransform();
    title.SetLocalScale(glm::vec3(4));
    auto swell = std::make_shared<host::Sequence>();
    swell->Append(host::Tweens::Scale(title, glm::vec3(8), kStep));
    swell->Append(host::Tweens::Scale(title, glm::vec3(1), kStep));
    swell->SetLink([self = host::Handle<MainDungeonPanelWinAccountView>(this)] { return bool(self); });
    swell->OnComplete([] {
        SoundUtil::playUISound(SoundUtil::ui_dungeon_end, 1, SoundUtil::AssetType::AudioClip,
                               SoundUtil::kUIFolder);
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
    NotifyFacade(NotificationConstant::BUFF_LIST_VIEW_CLOSE);
}
