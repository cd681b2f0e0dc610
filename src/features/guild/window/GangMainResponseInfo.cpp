#include "features/guild/window/GangMainResponseInfo.h"

#include <string>

#include "features/guild/model/GangMemberVO.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

void GangMainResponseInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    img_selected = &screen_parts::Part<host::Image>(root, "img_selected");
    txt_name = &screen_parts::Part<host::Text>(root, "txt_name");
    txt_level = &screen_parts::Part<host::Text>(root, "txt_level");
    txt_job = &screen_parts::Part<host::Text>(root, "txt_job");
}

void GangMainResponseInfo::OnRenderer() {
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
    txt_name->text = StringUtil::EscapeRichText(member->name);
    txt_level->text = std::to_string(member->level);
    txt_job->text = KitLite::GetCareer(member->clan);
}
