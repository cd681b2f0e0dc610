#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

struct BuffPo;
class TeamTargetSelectVO;

// One player as a team or raid-group member, an applicant, an inviter, a nearby player or a friend
// or guild member who can be invited. Besides what the server sends with the team it keeps the
// position, looks and buffs that later messages fill in.
class TeamMemberSVO {
public:
    std::string GuildName;
    std::string Name;
    std::int64_t RoleID = 0;
    std::int32_t Lv = 0;
    std::int32_t Clan = 0;
    std::int32_t Camp = 0;
    std::int32_t Gender = 0;
    bool IsFollow = false;
    std::int32_t SchoolID = 0;
    std::int32_t SceneID = 0;
    std::int32_t HpPercent = 0;
    bool IsLeave = false;
    bool GuanZhan = false;
    bool IsSelf = false;
    bool IsCaptain = false;
    bool IsOnLine = true;
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;
    std::int32_t PosZ = 0;
    std::int32_t Model = -1;
    std::int32_t Weapon = 0;
    std::int32_t Wing = 0;
    std::int32_t DressID = 0;
    std::int32_t dataType = 0;

    glm::vec3 GetPos() const;
    // HpPercent / 100: the fill of a health bar.
    float GetHpPercent() const;
    // The name of the member's scene; empty below 1 or without a row.
    std::string GetSceneName() const;
    bool MatchTeamLevelFilter(const TeamTargetSelectVO& filter) const;
    bool MatchTeamLevelFilter(std::int32_t min, std::int32_t max) const;

    // Keeps the buff's row under its id, replacing an earlier one; an id without a row is not kept.
    void AddBuff(std::int32_t buffID);
    void RemoveBuff(std::int32_t buffID);
    // The kept buffs with a shortType above 0, smallest shortType first.
    std::vector<const BuffPo*> GetBuffShortList() const;
    const std::map<std::int32_t, const BuffPo*>& Buffs() const { return m_Buffs; }

    // Takes over what the server sends with the team of another record of the same player; the away
    // and spectating flags, who is self and captain, online, position, looks, dataType and buffs stay,
    // for messages of their own keep them. True exactly when the follow flag changed.
    bool CopyFrom(const TeamMemberSVO& source);

private:
    std::map<std::int32_t, const BuffPo*> m_Buffs;
};
