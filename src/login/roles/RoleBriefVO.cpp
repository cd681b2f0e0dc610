/*
 * Swaps a role name holding an underscore for the localised default, and reads the short role
 * record in a fixed field order.
 */
#include "login/roles/RoleBriefVO.h"

#include "base/text/LocalizationText.h"
#include "core/wire/ByteArray.h"
#include "login/flow/WholeText.h"

std::string RoleBriefVO::roleName() const {
    if (_roleName.find('_') != std::string::npos) return LocalizationText::GetText("Default_Name");
    return _roleName;
}

void RoleBriefVO::ReadFromByteArray(ByteArray& msg) {
    // Starting from a copy keeps the fields this form lacks, and if a read throws, the record
    // stays unchanged.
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
