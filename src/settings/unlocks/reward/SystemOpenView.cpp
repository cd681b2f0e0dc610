/*
 * Draws one level reward and animates its window in. showSystemOpen writes the texts, sprites and
 * item cells from a GameSystemVO, while PlayShow starts two effects that run side by side: a
 * coroutine growing the mask's height and a tween raising the content's alpha. Both declare the
 * widgets themselves, so neither depends on the other having run.
 */
#include "settings/unlocks/reward/SystemOpenView.h"

#include <memory>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/Sequence.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/RectTransform.h"
#include "settings/UnlockSeams.h"

void SystemOpenView::showSystemOpen(const GameSystemVO& vo, bool isTakeReward, std::int32_t lv) {
    DeclareWidgets();
    // A sprite that fails to load leaves the picture that was there before.
    if (auto sprite = SpriteLoader::LoadSprite(kAtlas, vo.icon)) imgIcon->sprite = *sprite;
    if (auto sprite = SpriteLoader::LoadSprite(kAtlas, vo.textImage)) imgText->sprite = *sprite;
    txtDes->text = vo.descripe;
    txtLv->text = "开启等级：" + std::to_string(lv) + "/" + std::to_string(vo.openLv);
    txtName->text = vo.name;
    btnTakeReward->GetGameObject().SetActive(isTakeReward);
    txtTittle->text = isTakeReward ? "已经开启" : "即将开启";
    // The cells of the reward shown before go first. The loop ends only because DestroyImmediate
    // lowers ChildCount at once; a deferred destroy would leave it spinning.
    host::GameObject& root = itemRoot->GetGameObject();
    while (root.ChildCount() > 0) host::Engine::DestroyImmediate(root.GetChild(root.ChildCount() - 1));
    for (const auto& item : vo.showListItem) {
        // An item for which no cell is made is skipped, and the others still show.
        if (host::GameObject* cell = UnlockSeams::Instance().makeRewardCell(root, item.id, item.value)) {
            cell->GetTransform().SetLocalPosition(glm::vec3(0));
            cell->GetTransform().SetLocalScale(glm::vec3(1));
        }
    }
    host::UserLines::Say("unlock: level reward " + std::to_string(vo.id) + " " + vo.name + " " +
                         txtTittle->text + ", " + txtLv->text);
}

void SystemOpenView::PlayShow() {
    DeclareWidgets();
    StartCoroutine(UnrollMask());
    host::CanvasGroup* group = groupFade;
    group->alpha = 0;
    group->ignoreParentGroups = true;
    // The tween can outlive the window, so its callbacks test this handle before they touch the
    // raw group pointer.
    const host::Handle<host::GameObject> owner(&group->GetGameObject());
    auto fade = std::make_shared<host::Sequence>();
    fade->AppendInterval(0.1f);
    fade->Append(host::MakeTween<float>([owner, group] { return owner ? group->alpha : 1.0f; },
                                        [owner, group](const float& value) {
                                            if (owner) group->alpha = value;
                                        },
                                        1.0f, 0.5f));
    fade->OnComplete([owner, group] {
        if (owner) group->ignoreParentGroups = false;
    });
    fade_ = host::TweenManager::Instance().Start(fade);
}

void SystemOpenView::SetMaskHeight(float height) {
    if (auto* rect = tranMask->GetGameObject().GetComponent<host::RectTransform>())
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

float SystemOpenView::MaskHeight() const {
    const auto* rect = tranMask ? tranMask->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
    return rect ? rect->SizeDelta().y : 0;
}

// 100, 110, 121.2, 134.8, 152, 174, 202, 237.2, 280.8, 334 on successive frames, and the full
// height on the tenth.
host::Task SystemOpenView::UnrollMask() {
    float height = 100;
    float v = 10;
    SetMaskHeight(height);
    // On the tenth resume 398 is set and at once replaced: the next sum, 398 + 76 = 474, passes
    // 460, so the loop ends without another wait.
    for (int i = 0;;) {
        v = v + static_cast<float>(i) * 1.2f;
        height = height + v;
        if (height > kMaskHeight) {
            SetMaskHeight(kMaskHeight);
            co_return;
        }
        co_await host::NextFrame{};
        SetMaskHeight(height);
        ++i;
        // With a full height of 460 the loop is done at i = 10, far short of this bound.
        if (i >= 100) {
            SetMaskHeight(kMaskHeight);
            co_return;
        }
    }
}
