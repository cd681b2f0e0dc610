/*
 * Fills one boss card from its table row and the guild's state in the proxy. UpdateItem sets the
 * picture, name and click first, then picks one of three looks: locked, unlocked but not the
 * target, or the target. The target shows remaining health during the fight and the best time
 * otherwise.
 */
#include "features/guildwar/boss/GangLingzhuBossItemView.h"

#include <string>

#include "assets/ResourcesMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingZhuTime.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"

namespace {
constexpr const char* kAtlas = "SpriteSheet/GangSuzerain";

void Frame(host::Image* border, const char* name) {
    if (border) border->sprite = host::Sprite{.atlas = kAtlas, .name = name};
}
}  // namespace

std::int32_t GangLingzhuBossItemView::shortsTime() const { return proxy ? proxy->BestTime(id) : 0; }

void GangLingzhuBossItemView::UpdateItem(const GuildBossPo& row) {
    DeclareWidgets();
    if (!proxy) proxy = GangLingZhuProxy::Current();
    id = row.id;
    Text_name->text = row.name;
    Img_id->sprite = host::Sprite{.atlas = kAtlas, .name = std::to_string(row.id)};
    // If no picture loads, the image keeps the sprite it had.
    if (std::optional<host::Sprite> picture =
            ResourcesMgr::getInstance().loadSpriteSync("Assets/QOV/Sprite", row.bossPic)) {
        Img_Boss->sprite = *picture;
        Img_Boss->SetNativeSize();
    }
    // The click captures a copy of the number, not the card, so it does not depend on the card
    // still existing.
    const std::int32_t bossId = id;
    PointerClickListener::Bind(host::Handle<host::Button>(Btn_Popup), nullptr, [bossId] {
        NotifyFacade(NotificationConstant::GANG_LINGZHU_BOSS_POPUP, bossId);
    });
    // Hidden before the early returns, so a card that was the target earlier loses its mark.
    SetShown(Img_blmb, false);
    if (!proxy) return;
    const bool hasBest = proxy->HasBestTime(id);
    const std::string bestText =
        hasBest ? "最短时间 " + GangLingZhuTime::DurationText(shortsTime()) : "尚未开启";
    if (!proxy->IsUnlocked(id)) {
        KitLite::SetImageGray(*Img_Boss, true);
        SetShown(Text_zdsj, true);
        // Boss 1 shows no lock image, even while it counts as locked.
        SetShown(Lock, id != 1);
        SetShown(Gam_open, false);
        Text_zdsj->text = "未解锁";
        Frame(Img_border, "yellow");
        return;
    }
    KitLite::SetImageGray(*Img_Boss, false);
    SetShown(Lock, false);
    if (id != proxy->challengeGuildBossId) {
        SetShown(Gam_open, false);
        SetShown(Text_zdsj, true);
        Text_zdsj->text = bestText;
        Frame(Img_border, hasBest ? "blue" : "purple");
        return;
    }
    SetShown(Img_blmb, true);
    Frame(Img_border, "green");
    const GuildBossPo* target = proxy->GetCurchallengePo(id);
    const bool fighting = target && GangLingZhuTime::InFightWindow(target->failTime) && !proxy->isEnd;
    // Health stays visible in two cases: during the fight, and after a win whose best time is not
    // in the proxy yet. The second case shows an empty bar and 0%.
    if (fighting || (proxy->isEnd && proxy->IsSuccess && !hasBest)) {
        SetShown(Gam_open, true);
        SetShown(Text_zdsj, false);
        const float blood = fighting ? proxy->curBossBlood : 0.0F;
        // The health is a percentage while the bar takes a fraction: 37.6 fills 0.376 of it, and
        // the text cuts the decimals to 37%.
        Img_blood->fillAmount = blood / 100;
        Text_syxl->text = std::to_string(static_cast<std::int32_t>(blood)) + "%";
        return;
    }
    SetShown(Gam_open, false);
    SetShown(Text_zdsj, true);
    Text_zdsj->text = bestText;
}
