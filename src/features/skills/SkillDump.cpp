/*
 * Prints the skill model as text lines that all start with "skills", in a fixed order from slots
 * to red tips. Most values are read straight from the proxy, while the remaining points are
 * computed on the way. The red-tip checks run in the middle of the dump, just ahead of the line
 * that shows their results.
 */
#include "features/skills/SkillDump.h"

#include <ostream>

#include "features/skills/SkillProxy.h"
#include "features/skills/SkillRedTips.h"
#include "host/mvc/Facade.h"

namespace {

// Joins the ids with commas and no spaces, so 3 and 5 give "3,5"; an empty list prints nothing
// after its label.
void List(std::ostream& out, const std::vector<std::int32_t>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) out << (i ? "," : "") << ids[i];
}

}  // namespace

void SkillDump::Write(std::ostream& out, const host::Facade& facade) {
    SkillProxy* skills = facade.RetrieveProxy<SkillProxy>(SkillProxy::NAME);
    if (!skills) {
        out << "skills: none\n";
        return;
    }
    // An absent list prints "none", whereas a list that is present but empty prints no slot line
    // at all.
    if (!skills->listSkills) {
        out << "skills slots: none\n";
    } else {
        for (const SkillSlotVo& slot : *skills->listSkills)
            out << "skills slot " << slot.id << " lv=" << slot.lv << " skill=" << slot.skillId << "\n";
    }
    const GenreSkillsVO& genre = skills->genreSkillsVO;
    out << "skills genre cur=" << genre.curGenreId << " all=" << genre.allPoint
        << " remain=" << genre.RemainPoint(genre.curGenreId) << " exchange=" << genre.exchangePoint
        << " exchanged=" << genre.totalExchangePoint << "\n";
    // Unlike the slots, an absent genre list leaves no trace in the output.
    if (genre.curGenreSkillList) {
        for (const GenreSkillsVO::SkillEntry& entry : *genre.curGenreSkillList)
            out << "skills genre skill " << entry.id << " lv=" << entry.value1 << " breaks=" << entry.value2
                << " progress=" << entry.value3 << "\n";
    }
    if (genre.resetTimes) {
        for (const GenreSkillsVO::ResetEntry& entry : *genre.resetTimes)
            out << "skills genre resets " << entry.id << "=" << entry.value << "\n";
    }
    for (const LifeSkillItemVO& item : skills->lifeSkillsVO.lifeSkillItemVOList)
        out << "skills life " << item.type << " lv=" << item.lv << " exp=" << item.exp
            << " books=" << item.expItemCount << "\n";
    const TrainVO& train = skills->trainSkillsVO;
    out << "skills practice lv=" << train.m_trainLevel << " exp=" << train.m_trainExp
        << " remain=" << train.remainPoint() << " pending=" << train.tempTrainSkillList.size() << "\n";
    // Both checks must come before the line below, which reads the flag and lists from the proxy;
    // otherwise it would show the outcome of an earlier check.
    SkillRedTips::CheckSoltUpgradeRedTip(*skills);
    SkillRedTips::CheckGenreUpgradeRedTip(*skills);
    out << "skills red slot=" << (skills->slotUpgradeRedTipVisible ? 1 : 0) << " genres=";
    List(out, skills->redTipGenreList);
    out << " raise=";
    List(out, skills->redTipGenreSkillList);
    out << " break=";
    List(out, skills->redTipGenreSkillBreakList);
    out << "\n";
}
