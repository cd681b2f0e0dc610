#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"
#include "login/flow/WholeText.h"

// One role of the account as the account login and the role list carry it: its id, name, level,
// school, gender and the ids of its models and appearances.
class RoleBriefVO {
public:
    // The brief as the account login answer and the role list carry it: id, name, school, level,
    // gender, then the nine model and appearance ids. The name is read through roleName().
#define ROLE_BRIEF_FIELDS(FIELD)                    \
    FIELD(std::int64_t, roleId, wire::Int64)        \
    FIELD(std::string, _roleName, WholeText)        \
    FIELD(std::int32_t, clan, wire::Int32)          \
    FIELD(std::int32_t, roleLv, wire::Int32)        \
    FIELD(std::int32_t, roleGendar, wire::Int32)    \
    FIELD(std::int32_t, BodyID, wire::Int32)        \
    FIELD(std::int32_t, HorseID, wire::Int32)       \
    FIELD(std::int32_t, WingID, wire::Int32)        \
    FIELD(std::int32_t, WeaponID, wire::Int32)      \
    FIELD(std::int32_t, DressBodyID, wire::Int32)   \
    FIELD(std::int32_t, DressHorseID, wire::Int32)  \
    FIELD(std::int32_t, DressWingID, wire::Int32)   \
    FIELD(std::int32_t, DressWeaponID, wire::Int32) \
    FIELD(std::int32_t, DressFaceID, wire::Int32)
    WIRE_FIELDS(RoleBriefVO, ROLE_BRIEF_FIELDS)
#undef ROLE_BRIEF_FIELDS

    std::string roleIuid;
    std::string roleClothAvatar;
    std::string roleWingAvatar;
    std::string roleWeaponAvatar;
    std::string removeTime;

    // A name with "_" is one the player has not chosen yet: it reads as the localised default.
    std::string roleName() const;
    void setRoleName(std::string name) { _roleName = std::move(name); }
    const std::string& storedRoleName() const { return _roleName; }

    // The shorter form no message uses: int32 id, name, level, school, the three avatar texts
    // (weapon, cloth, wing) and a gender byte.
    void ReadFromByteArray(ByteArray& msg);

    bool operator==(const RoleBriefVO&) const = default;
};
