#pragma once

#include <cstdint>
#include <string>

class ByteArray;

// One role of the account as the account login and the role list carry it: its id, name, level,
// school, gender and the ids of its models and appearances.
class RoleBriefVO {
public:
    std::int64_t roleId = 0;
    std::string roleIuid;
    std::int32_t roleLv = 0;
    std::int32_t clan = 0;
    std::int32_t BodyID = 0;
    std::int32_t HorseID = 0;
    std::int32_t WingID = 0;
    std::int32_t WeaponID = 0;
    std::int32_t DressBodyID = 0;
    std::int32_t DressHorseID = 0;
    std::int32_t DressWingID = 0;
    std::int32_t DressWeaponID = 0;
    std::int32_t DressFaceID = 0;
    std::string roleClothAvatar;
    std::string roleWingAvatar;
    std::string roleWeaponAvatar;
    std::string removeTime;
    std::int32_t roleGendar = 0;

    // A name with "_" is one the player has not chosen yet: it reads as the localised default.
    std::string roleName() const;
    void setRoleName(std::string name) { _roleName = std::move(name); }
    const std::string& storedRoleName() const { return _roleName; }

    // The brief as the account login answer and the role list carry it: id, name, school, level,
    // gender, then the nine model and appearance ids.
    static RoleBriefVO Read(ByteArray& msg);
    // The shorter form no message uses: int32 id, name, level, school, the three avatar texts
    // (weapon, cloth, wing) and a gender byte.
    void ReadFromByteArray(ByteArray& msg);

    bool operator==(const RoleBriefVO&) const = default;

private:
    std::string _roleName;
};
