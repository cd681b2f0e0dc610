/*
 * Writes the state of the boss and school challenge models to a stream as readable lines, changing
 * neither model. Write looks up both proxies and passes their data to WriteBoss and WriteGrade; a
 * proxy that does not exist is reported as "no model" instead of being skipped silently.
 */
#include "features/dungeons/bosschallenge/BossChallengeDump.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/GuildPmRecordItem.h"
#include "features/dungeons/school/SchoolChallengeProxy.h"

namespace {

void WriteBoss(std::ostream& out, const FightBossProxy& boss) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, record] : boss.FightInfos()) ids.push_back(id);
    // Sorted so that the order of the lines depends on the ids alone and not on how the container
    // stores its reports.
    std::sort(ids.begin(), ids.end());
    out << "boss challenge: " << ids.size() << " reports, auction red point "
        << (boss.GetPmRedPointEnable() ? "on" : "off") << "\n";
    for (const std::int32_t id : ids) {
        const FightBossDungeonSvo& record = *boss.FightInfos().at(id);
        out << "  dungeon " << id << " hp ";
        // The marker value means that no hit points are known, so it is written as words and
        // cannot be mistaken for a reading.
        if (record.BossHp == FightBossDungeonSvo::kNoFigures)
            out << "no figures";
        else
            out << record.BossHp;
        out << " joined " << record.JoinRoleNum << " damage " << record.TotalDamage;
        for (const FightBossGuildSvo& guild : record.Guilds)
            out << " | " << guild.GuildName << " " << guild.GuildDamage << (guild.IsSelfGuild ? " (own)" : "");
        out << "\n";
    }
    for (const FightBossPmAuc& entry : boss.GetFightBossPmAucList()) {
        // The item id appears only when the entry holds exactly one item; none or several give
        // "?".
        out << "  open entry " << entry->AucId << " item "
            << (entry->Items.size() == 1 ? std::to_string(entry->Items.front().ItemId) : std::string("?"))
            << " price " << entry->CurrentPrice() << " step " << entry->PayNumStep << " buy-out " << entry->PayNumMax
            << " ends " << entry->EndSecs;
        // The bidder's name is added only for entries flagged IsMaxPay; the others end after the
        // closing time.
        if (entry->IsMaxPay) out << " top bid " << entry->RoleName << (entry->IsSelf() ? " (own)" : "");
        out << "\n";
    }
    for (const FightBossPmAuc& entry : boss.GetFightBossPmAucRecordList(2))
        out << "  record " << entry->AucId << " to " << entry->RoleName << (entry->IsSelf() ? " (own)" : "") << " for "
            << entry->CurrentPrice() << " on " << GuildPmRecordItem::DealTimeText(entry->DealSecs) << "\n";
}

// A grade with 2 of 5 passed in 90 seconds gives "chiefs 2/5 total 90 s", followed by one "|"
// section for each opponent on the same line.
void WriteGrade(std::ostream& out, const char* name, const SchoolChallengeVO& grade) {
    out << "  " << name << " " << grade.m_currentPass() << "/" << grade.m_passSum << " total "
        << grade.m_totalTime() << " s";
    for (const ChallengeRoleInfo& role : grade.m_currentGradeRoleInfo)
        out << " | " << role.name << " school " << role.clan << " time " << role.finishTime;
    out << "\n";
}

}  // namespace

// The two halves are independent: a missing boss model does not stop the school part.
void BossChallengeDump::Write(std::ostream& out) {
    if (const FightBossProxy* boss = FightBossProxy::Current())
        WriteBoss(out, *boss);
    else
        out << "boss challenge: no model\n";
    const SchoolChallengeProxy* school = SchoolChallengeProxy::Current();
    if (!school) {
        out << "school challenge: no model\n";
        // Leaves the whole method, so anything written after the school part would also be left
        // out when there is no school model.
        return;
    }
    out << "school challenge: boxes taken \"" << school->m_schoolFirstChallengeVO.m_reward << "\" leaderboard "
        << school->m_currentIndex << "\n";
    WriteGrade(out, "chiefs", school->m_schoolFirstChallengeVO);
    WriteGrade(out, "teachers", school->m_schoolTeacherChallengeVO);
    WriteGrade(out, "grand master", school->m_schoolProfessionChallengeVO);
}
