#include "features/guild/list/GangApplicationInfo.h"

#include <string>

#include "features/guild/model/GangMemberVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/kit/KitLite.h"

void GangApplicationInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    btn_onClick = &screen_parts::Part<host::Button>(root, "btn_onClick");
    img_selected = &screen_parts::Part<host::Image>(root, "img_selected");
    txt_name = &screen_parts::Part<host::Text>(root, "txt_name");
    txt_level = &screen_parts::Part<host::Text>(root, "txt_level");
    txt_job = &screen_parts::Part<host::Text>(root, "txt_job");
    txt_fightNum = &screen_parts::Part<host::Text>(root, "txt_fightNum");
    PointerClickListener::Bind(host::Handle<host::Button>(btn_onClick), nullptr, [this] {
        if (OnSelectHandler) OnSelectHandler(this);
    });
}

void GangApplicationInfo::OnRenderer() {
    Bind();
    const ListRecord& record = GetData();
    if (record.IsNone()) return;
    std::shared_ptr<GangMemberVO> member;
    try {
        member = record.As<GangMemberVO>();
    } catch (const std::bad_cast&) {
        return;
    }
    // Another player chose the name: it must not carry markup into the list.
    txt_name->text = host::RichText::Escape(member->name);
    txt_level->text = std::to_string(member->level);
    txt_job->text = KitLite::GetCareer(member->clan);
    txt_fightNum->text = std::to_string(member->power);
    img_selected->GetGameObject().SetActive(member->isSelected);
}
