#include "login/roles/RoleBriefVO.h"

#include "base/text/LocalizationText.h"
#include "core/wire/ByteArray.h"
#include "login/flow/WholeText.h"

std::string RoleBriefVO::roleName() const {
    if (_roleName.find('_') != std::string::npos) return LocalizationText::GetText("Default_Name");
    return _roleName;
}

RoleBriefVO RoleBriefVO::Read(ByteArray& msg) {
    RoleBriefVO brief;
    brief.roleId = msg.ReadLong();
    brief._roleName = ReadWholeText(msg);
    brief.clan = msg.ReadInt();
    brief.roleLv = msg.ReadInt();
    brief.roleGendar = msg.ReadInt();
    brief.BodyID = msg.ReadInt();
    brief.HorseID = msg.ReadInt();
    brief.WingID = msg.ReadInt();
    brief.WeaponID = msg.ReadInt();
    brief.DressBodyID = msg.ReadInt();
    brief.DressHorseID = msg.ReadInt();
    brief.DressWingID = msg.ReadInt();
    brief.DressWeaponID = msg.ReadInt();
    brief.DressFaceID = msg.ReadInt();
    return brief;
}

void RoleBriefVO::ReadFromByteArray(ByteArray& msg) {
    RoleBriefVO read = *this;
    read.roleId = msg.ReadInt();
    read._roleName = ReadWholeText(msg);
    read.roleLv = msg.ReadInt();
    read.clan = msg.ReadInt();
    read.roleWeaponAvatar = ReadWholeText(msg);
    read.roleClothAvatar = ReadWholeText(msg);
    read.roleWingAvatar = ReadWholeText(msg);
    read.roleGendar = msg.ReadByte();
    *this = std::move(read);
}
