/*
 * Writes a plain-text snapshot of role state to a stream, one fact or record per line. Buffs, VIP
 * level and titles come from models looked up in the facade, while the server line reads static
 * values and is written whatever models exist. Each list is preceded by its count.
 */
#include "role/RoleMoreDump.h"

#include <string>

#include "core/clock/GameApp.h"
#include "host/mvc/Facade.h"
#include "role/ExpAddMessage.h"
#include "role/RoleInfoProxy.h"
#include "role/TitleViewProxy.h"
#include "role/VipProxy.h"

namespace {

// Replaces an empty text so that the name= field of a title line still has a visible value.
std::string shown(const std::string& text) { return text.empty() ? "-" : text; }

}  // namespace

void RoleMoreDump::Write(std::ostream& out, const host::Facade& facade) {
    if (RoleInfoProxy* role = facade.RetrieveProxy<RoleInfoProxy>()) {
        // An absent list prints "buffs none", an empty one "buffs 0"; without a role model neither
        // line appears.
        if (const auto& buffs = role->getBuffs()) {
            out << "buffs " << buffs->size() << "\n";
            for (const BufferVO& b : *buffs)
                out << "buff " << b.id << " remainTime=" << b.remainTime << " skillLv=" << b.skillLv
                    << " overlayCount=" << b.overlayCount << " param=" << b.param << "\n";
        } else {
            out << "buffs none\n";
        }
    }
    out << "server level=" << GameApp::serverLv() << " days=" << Message::ExpAddMessage::ServerDays << "\n";
    if (VipProxy* vip = facade.RetrieveProxy<VipProxy>())
        out << "vip level=" << vip->CurrentLevel() << " LvExp=" << vip->LvExp() << "\n";
    else
        out << "vip: no VIP model\n";
    if (TitleViewProxy* titles = facade.RetrieveProxy<TitleViewProxy>()) {
        out << "titles " << titles->titles.size() << "\n";
        for (const TitleVo& t : titles->titles)
            out << "title " << t.id << " titleId=" << t.titleId << " quality=" << t.quality
                << " checkNew=" << t.checkNew << " name=" << shown(t.titleName) << " power=" << t.power
                << "\n";
        out << "worn title=" << titles->nowTitleID << "\n";
    } else {
        out << "titles: no title model\n";
    }
}
