#include "features/battle/arena/QOVActivityBattleHSZDInfo.h"

#include <string>
#include <string_view>

#include "core/records/BattleActivityRecords.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"

namespace {

template <class W>
W* Find(host::GameObject& root, std::string_view name) {
    host::GameObject* child = root.FindChild(name);
    return child ? child->GetComponent<W>() : nullptr;
}

}  // namespace

void QOVActivityBattleHSZDInfo::Bind() {
    if (!bound_.First()) return;
    host::GameObject& root = GetGameObject();
    img_red = Find<host::Image>(root, "img_red");
    img_blue = Find<host::Image>(root, "img_blue");
    txt_name = Find<host::Text>(root, "txt_name");
    txt_job = Find<host::Text>(root, "txt_job");
    txt_jiBaiNum = Find<host::Text>(root, "txt_jiBaiNum");
    txt_zhuGongNum = Find<host::Text>(root, "txt_zhuGongNum");
    txt_gongXianValue = Find<host::Text>(root, "txt_gongXianValue");
}

void QOVActivityBattleHSZDInfo::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    Bind();
    const auto info = DataIf<MingGuangListInfo>();
    if (!info) return;
    SetTextOf(txt_name, info->name);
    SetShown(img_red, info->camp > 1);
    SetShown(img_blue, info->camp < 2);
    SetTextOf(txt_job, KitLite::GetCareer(info->clan));
    SetTextOf(txt_jiBaiNum, std::to_string(info->killnum));
    SetTextOf(txt_zhuGongNum, std::to_string(info->assist));
    SetTextOf(txt_gongXianValue, std::to_string(info->contrib));
}
