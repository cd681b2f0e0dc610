/*
 * Draws one row of the founding page and turns a guild's creation second into the time text it
 * shows. OnRenderer takes everything from the row's GangSimpleVO except the clock, which it reads
 * from GameApp as it draws and hands to TimeLeft.
 */
#include "features/guild/list/GangResponseInfo.h"

#include <cmath>

#include "core/clock/GameApp.h"
#include "features/guild/model/GangSimpleVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

std::string GangResponseInfo::TimeLeft(std::int32_t createSec, double serverSecond) {
    // The sum is done in double, so a late creation second cannot overflow 32 bits. Created at
    // 1000 and seen at 1030.5, 86369.5 is left, cut to 86369; a remainder under one second becomes
    // 0 and gives an empty text.
    const double left = std::trunc(static_cast<double>(createSec) + kFoundingSeconds - serverSecond);
    if (!(left > 0)) return {};
    // A day at most is left, so the seconds fit.
    const auto seconds = static_cast<std::int32_t>(std::fmin(left, 2147483647.0));
    return KitLite::GetTimeFormatHF(seconds, true);
}

void GangResponseInfo::OnBound() {
    BindClick(btn_onClick, host::Handle<GangResponseInfo>(this), [](GangResponseInfo& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void GangResponseInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<GangSimpleVO> entry = DataIf<GangSimpleVO>();
    if (!entry) return;
    img_selected->GetGameObject().SetActive(entry->isSelected);
    // Another player named the guild: it must not carry markup into the list.
    txt_name->SetMarkup(host::Markup::Escape(entry->name));
    txt_num->text = std::to_string(entry->memberAmount);
    img_xiangYing->GetGameObject().SetActive(entry->inResponse > 0);
    img_campRed->GetGameObject().SetActive(entry->camp == 2);
    img_campBlue->GetGameObject().SetActive(entry->camp != 2);
    txt_time->text = TimeLeft(entry->createSec, GameApp::serverSecond.load());
}
