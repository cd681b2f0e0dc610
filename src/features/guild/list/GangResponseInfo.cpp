#include "features/guild/list/GangResponseInfo.h"

#include <cmath>

#include "core/clock/GameApp.h"
#include "features/guild/model/GangSimpleVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/kit/KitLite.h"

std::string GangResponseInfo::TimeLeft(std::int32_t createSec, double serverSecond) {
    const double left = std::trunc(static_cast<double>(createSec) + kFoundingSeconds - serverSecond);
    if (!(left > 0)) return {};
    // A day at most is left, so the seconds fit.
    const auto seconds = static_cast<std::int32_t>(std::fmin(left, 2147483647.0));
    return KitLite::GetTimeFormatHF(seconds, true);
}

void GangResponseInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    btn_onClick = &screen_parts::Part<host::Button>(root, "btn_onClick");
    img_selected = &screen_parts::Part<host::Image>(root, "img_selected");
    txt_name = &screen_parts::Part<host::Text>(root, "txt_name");
    txt_num = &screen_parts::Part<host::Text>(root, "txt_num");
    txt_time = &screen_parts::Part<host::Text>(root, "txt_time");
    img_xiangYing = &screen_parts::Part<host::Image>(root, "img_xiangYing");
    img_campRed = &screen_parts::Part<host::Image>(root, "img_campRed");
    img_campBlue = &screen_parts::Part<host::Image>(root, "img_campBlue");
    PointerClickListener::Bind(host::Handle<host::Button>(btn_onClick), nullptr, [this] {
        if (OnSelectHandler) OnSelectHandler(this);
    });
}

void GangResponseInfo::OnRenderer() {
    Bind();
    const ListRecord& record = GetData();
    if (record.IsNone()) return;
    std::shared_ptr<GangSimpleVO> entry;
    try {
        entry = record.As<GangSimpleVO>();
    } catch (const std::bad_cast&) {
        return;
    }
    img_selected->GetGameObject().SetActive(entry->isSelected);
    // Another player named the guild: it must not carry markup into the list.
    txt_name->text = host::RichText::Escape(entry->name);
    txt_num->text = std::to_string(entry->memberAmount);
    img_xiangYing->GetGameObject().SetActive(entry->inResponse > 0);
    img_campRed->GetGameObject().SetActive(entry->camp == 2);
    img_campBlue->GetGameObject().SetActive(entry->camp != 2);
    txt_time->text = TimeLeft(entry->createSec, GameApp::serverSecond.load());
}
