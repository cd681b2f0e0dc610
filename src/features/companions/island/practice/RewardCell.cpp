/*
 * Shows one reward item and switches its two effect holders. InitRewardCell resolves the item and
 * its pictures; the switches then work through one helper that plays the effect only when turning
 * on.
 */
#include "features/companions/island/practice/RewardCell.h"

#include "base/log/DebugUtil.h"
#include "camera/EffectController.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/companions/island/KnightIslandRewardPo.h"
#include "features/companions/island/practice/PracticeSprites.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/string/StringUtil.h"

namespace {

constexpr const char* kEffectLayer = "UI_Effect";

void Light(host::GameObject& holder, bool on, const char* effect) {
    ScriptExtension::SetLayerIncludeChildren(holder, kEffectLayer);
    holder.SetActive(on);
    if (on) practice_art::PlayEffect(EffectController::EffectPathFolderUI, effect, holder);
}

}  // namespace

// The lookup result is stored even when it is null, so po never keeps the item of an earlier row.
// The pictures are left alone in that case.
void RewardCell::InitRewardCell(const KnightIslandRewardPo& row) {
    Bind();
    const std::optional<std::int32_t> id = StringUtil::TryParseInt(row.showItem);
    po = id ? StaticDataManager::Instance().GetStaticData<NewItemPo>(*id) : nullptr;
    if (!po) {
        DebugUtil::log("KnightIslandReward.xml配置的奖励道具不存在", DebugUtil::ERROR);
        return;
    }
    practice_art::SetSprite(*Quality, "quality" + std::to_string(po->quality));
    // Items of type 3 take their big icon from the shared icon atlas; the others supply their own,
    // and one without an icon leaves the image unchanged.
    if (po->type == 3) {
        practice_art::SetSprite(*Icon, po->bigIcon, "SpriteSheet/icon");
    } else if (std::optional<host::Sprite> icon = po->GetItemIcon()) {
        Icon->sprite = *icon;
    }
    Select->SetActive(false);
    Effect->SetActive(false);
}

void RewardCell::SelectRewardCell(bool on) {
    Bind();
    Light(*Select, on, "ui_tovandao_01");
}

void RewardCell::PlayEffect(bool on) {
    Bind();
    Light(*Effect, on, "ui_tovandao_03");
}
