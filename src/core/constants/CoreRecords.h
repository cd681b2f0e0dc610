#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One stored choice of the automatic skill release: whether automatic battle may cast the skill.
struct SkillSettingItemVO {
    std::int32_t skillId = 0;
    bool selected = false;

    bool operator==(const SkillSettingItemVO&) const = default;
};

// One role's stored settings, kept with the stored login data: its automatic skill-release choices.
struct UserOwnRoleVO {
    std::int64_t roleId = 0;
    std::vector<SkillSettingItemVO> skillSettings;

    bool Contain(int skillId) const;
    // The flag of the first entry for the skill; false when there is none.
    bool GetSkillCheckedState(int skillId) const;

    bool operator==(const UserOwnRoleVO&) const = default;
};

// A request record with a type code. No request path uses it.
struct CommandVo {
    static constexpr int SPECIAL_TYPE_JSON_BYTE = 1;
    static constexpr int SPECIAL_TYPE_BATTLE = 2;
    static constexpr int SPECIAL_TYPE_CHAT = 3;
    static constexpr int SPECIAL_TYPE_BYTEARRAY = 4;

    int type = 0;
    std::string command;
};

// One timed step of a cool-down queue.
struct QueEvent {
    float time = 0;
    std::function<void()> sub;
};
