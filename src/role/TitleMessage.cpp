/*
 * Decodes the title messages and carries them into the title model, the role model and the scene.
 * A full list goes into the title model, which then takes the worn id from the role model; a
 * change to the own role instead sets the worn id in both models before updating the hero's head
 * bar. Models are looked up per message and may be missing.
 */
#include "role/TitleMessage.h"

#include <optional>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/TitleViewProxy.h"
#include "ui/tips/PopTips.h"

namespace Message {

std::vector<TitleVo> TitleMessage::ReadTitles(ByteArray& msg) { return TitleListRecord::Read(msg).titles; }

// The reads follow the wire order, which differs from the grouping of the fields: gained, lost and
// worn sit between titleName and dyncTitleName. Moving a line would misread what follows.
TitleChangeRecord TitleChangeRecord::Read(ByteArray& msg) {
    TitleChangeRecord record;
    TitleVo& vo = record.vo;
    vo.id = msg.ReadVarint32();
    vo.roleId = msg.ReadLong();
    vo.titleId = msg.ReadVarint32();
    vo.quality = msg.ReadVarint32();
    vo.checkNew = msg.ReadVarint32();
    vo.createTime = msg.ReadLong();
    vo.limitTime = msg.ReadLong();
    vo.titleName = msg.ReadString();
    record.gained = msg.ReadBool();
    record.lost = msg.ReadBool();
    record.worn = msg.ReadVarint32();
    vo.dyncTitleName = msg.ReadString();
    vo.power = msg.ReadLong();
    return record;
}

void TitleMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_TITLE_INFO), &TitleMessage::getRoleTitles);
    table.Register(Opcode(ProtocolOut::CMD_TITLE_ATTR), &TitleMessage::getRoleNewTitle);
    table.Register(Opcode(ProtocolOut::CMD_TITLE_CHECK), &TitleMessage::checkIn);
}

// Reads the list before looking for the model, so the message is consumed even when there is
// nowhere to put it.
void TitleMessage::getRoleTitles(ByteArray& msg) {
    std::vector<TitleVo> list = ReadTitles(msg);
    TitleViewProxy* titles = host::Registered<TitleViewProxy>();
    if (titles == nullptr) return;
    titles->putTitles(std::move(list));
    if (RoleInfoProxy* role = host::Registered<RoleInfoProxy>())
        titles->nowTitleID = role->roleBaseInfo().title;
}

void TitleMessage::getRoleNewTitle(ByteArray& msg) { OnRoleNewTitle(TitleChangeRecord::Read(msg)); }

void TitleMessage::OnRoleNewTitle(const TitleChangeRecord& record) {
    TitleViewProxy* titles = host::Registered<TitleViewProxy>();
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    // The test also fails when either model is missing, and the message is then handled as one for
    // a scene character.
    if (titles != nullptr && role != nullptr && record.vo.roleId == role->roleBaseInfo().roleid) {
        // A message with both flags is a loss.
        if (record.lost) {
            PopTips::ShowPopTips("您失去了" + record.vo.titleName + "称号");
            titles->delTitle(record.vo.id);
        } else if (record.gained) {
            titles->putTitle(record.vo);
            PopTips::ShowPopTips("恭喜你获得了" + record.vo.titleName + "称号");
        }
        titles->nowTitleID = record.worn;
        role->setTitle(record.worn);
        // A gain leaves the hero's record as it was; the head bar always follows the worn record.
        std::optional<RoleSeams::TitleFields> fields;
        // Looks at gained alone: a message with both flags drops the title above and still passes
        // no fields.
        if (!record.gained)
            fields = RoleSeams::TitleFields{record.worn, record.vo.titleName, record.vo.titleId};
        // Looked up after the list was changed, so a title just gained can be found; no match
        // gives an empty head-bar text.
        const TitleVo* worn = titles->getTitleVoByID(record.worn);
        RoleSeams::SetHeroTitle(worn ? worn->titleName : std::string(), fields);
    } else {
        // Titles of other roles never enter the model: only their characters show them.
        RoleSeams::SetCharacterTitle(record.vo.roleId, {record.worn, record.vo.titleName, record.vo.titleId});
    }
    NotifyFacade(NotificationConstant::ROLE_TITLE_UPDATE);
}

// The body is not read, and the notification goes out even without a title model.
void TitleMessage::checkIn(ByteArray&) {
    if (TitleViewProxy* titles = host::Registered<TitleViewProxy>()) titles->checkIn();
    NotifyFacade(NotificationConstant::ROLE_TITLE_CHECK);
}

}  // namespace Message
