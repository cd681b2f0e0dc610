#include "features/guild/window/GangMainResponseInfo.h"

#include <string>

#include "features/guild/model/GangMemberVO.h"
#include "host/widgets/Graphic.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

void GangMainResponseInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<GangMemberVO> member = DataIf<GangMemberVO>();
    if (!member) return;
    // Another player chose the name: it must not carry markup into the list.
    txt_name->SetMarkup(host::Markup::Escape(member->name));
    txt_level->text = std::to_string(member->level);
    txt_job->text = KitLite::GetCareer(member->clan);
}
