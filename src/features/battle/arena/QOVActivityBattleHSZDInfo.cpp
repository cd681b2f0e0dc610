#include "features/battle/arena/QOVActivityBattleHSZDInfo.h"

#include <string>
#include <string_view>

#include "core/records/BattleActivityRecords.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "util/kit/KitLite.h"

namespace {

template <class W>
W* Find(host::GameObject& root, std::string_view name) {
    host::GameObject* child = root.FindChild(name);
    return child ? child->GetComponent<W>() : nullptr;
}

template <class W>
void Show(W* element, bool shown) {
    if (element) element->GetGameObject().SetActive(shown);
}

void Write(host::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void QOVActivityBattleHSZDInfo::Bind() {
    if (bound_) return;
    bound_ = true;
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
    Write(txt_name, info->name);
    Show(img_red, info->camp > 1);
    Show(img_blue, info->camp < 2);
    Write(txt_job, KitLite::GetCareer(info->clan));
    Write(txt_jiBaiNum, std::to_string(info->killnum));
    Write(txt_zhuGongNum, std::to_string(info->assist));
    Write(txt_gongXianValue, std::to_string(info->contrib));
}
