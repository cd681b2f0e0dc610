#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovan {
struct ListEntry;
}

// One companion the player owns, as the server last reported it. The screens read it; the
// companion messages write it. A record made for a list cell with no companion (id 0) is a
// placeholder.
struct TovanVO {
    bool isSelected = false;
    bool isOpen = true;
    std::int32_t openLevel = 0;
    std::int64_t id = 0;
    std::string name;
    std::int32_t templateId = 0;
    // Counted on across rebirths; the level shown is TovanProxy::getTovanLevel.
    std::int32_t lv = 0;
    std::int32_t exp = 0;
    // Thousandths: 1000 is 1.0.
    std::int32_t growth = 0;
    std::int32_t point = 0;
    // The five stat counts of the automatic plan, joined by "|".
    std::string addPointway;
    // The point stats, keys 1 to 5.
    std::int32_t arm = 0;
    std::int32_t savvy = 0;
    std::int32_t body = 0;
    std::int32_t breathing = 0;
    std::int32_t bone = 0;
    // Aptitude caps, current aptitudes and the current ones before the last foster, types 1 to 6.
    std::int32_t attackApMax = 0;
    std::int32_t defenceApMax = 0;
    std::int32_t fireApMax = 0;
    std::int32_t lifeApMax = 0;
    std::int32_t preciseApMax = 0;
    std::int32_t tenacityApMax = 0;
    std::int32_t attackApCur = 0;
    std::int32_t defenceApCur = 0;
    std::int32_t fireApCur = 0;
    std::int32_t lifeApCur = 0;
    std::int32_t preciseApCur = 0;
    std::int32_t tenacityApCur = 0;
    std::int32_t attackApCurTemp = 0;
    std::int32_t defenceApCurTemp = 0;
    std::int32_t fireApCurTemp = 0;
    std::int32_t lifeApCurTemp = 0;
    std::int32_t preciseApCurTemp = 0;
    std::int32_t tenacityApCurTemp = 0;
    std::int32_t resetTimes = 0;
    std::int32_t isLock = 0;
    // Line-up position 0 to 2; -1 outside the line-up.
    std::int32_t order = 0;
    std::int32_t isFight = 0;
    std::int32_t rebirthCount = 0;
    std::int32_t devourLv = 0;
    std::int32_t devourExp = 0;
    std::int32_t breaktrough = 0;
    std::vector<std::int32_t> skillListZ;
    std::vector<std::int32_t> skillListB;
    std::vector<std::int32_t> sameTagList;
    // The companion's world id in the current scene.
    std::int32_t sceneHeroId = 0;
    std::int64_t power = 0;
    // Effective attributes, from the attribute reply; shown under "Tovan_" and the part after
    // "real_".
    std::int32_t real_arm = 0;
    std::int32_t real_savvy = 0;
    std::int32_t real_body = 0;
    std::int32_t real_breathing = 0;
    std::int32_t real_bone = 0;
    std::int32_t real_zdsm = 0;
    std::int32_t real_wlzmyj = 0;
    std::int32_t real_fszmyj = 0;
    std::int32_t real_zlqd = 0;
    std::int32_t real_fsct = 0;
    std::int32_t real_fssh = 0;
    std::int32_t real_wlct = 0;
    std::int32_t real_wlzj = 0;
    std::int32_t real_wlfy = 0;
    std::int32_t real_wlsh = 0;
    std::int32_t real_fszj = 0;
    std::int32_t real_fsfy = 0;
    std::int32_t real_rx = 0;
    std::int32_t real_gd = 0;
    std::int32_t real_pingfen = 0;
    std::int32_t real_xyqh = 0;
    std::int32_t real_xydk = 0;
    std::int32_t real_cmqh = 0;
    std::int32_t real_cmdk = 0;
    std::int32_t real_jgqh = 0;
    std::int32_t real_jgdk = 0;
    std::int32_t real_jlqh = 0;
    std::int32_t real_jldk = 0;
    std::int32_t real_zsqh = 0;
    std::int32_t real_zsdk = 0;
    std::int32_t real_jhqh = 0;
    std::int32_t real_jhdk = 0;
    std::int32_t real_shjc = 0;
    std::int32_t real_shjm = 0;
    std::int32_t real_gwshjc = 0;
    std::int32_t real_gwshjm = 0;
    std::int32_t real_jyshjc = 0;
    std::int32_t real_yw = 0;
    std::int32_t real_ydsd = 0;
    std::int32_t real_jbhql = 0;
    std::int32_t real_gwjyjc = 0;
    std::int32_t real_hdjyjc = 0;

    // The fields of a list entry, in one call (the list's dead time, skills and power are the
    // decoder's to write).
    void SetData(const tovan::ListEntry& entry);

    // Whole seconds until the companion revives: 0 without a dead record, or once its time ran out.
    std::int32_t GetDeadTime() const;

    // The six current aptitudes and caps, in type order (attack, defence, fire, life, precise,
    // tenacity).
    std::int32_t* CurrentAptitude(std::int32_t type);
    // Wide, as six server figures near int32's bound would overflow its sum.
    std::int64_t SumOfCurrentAptitudes() const;
    std::int64_t SumOfCaps() const;
    bool AptitudesAtCaps() const;
    // The real_* attribute of an attribute key of the attribute reply (1 to 41); nullptr for others.
    std::int32_t* RealAttribute(std::int32_t key);
};
