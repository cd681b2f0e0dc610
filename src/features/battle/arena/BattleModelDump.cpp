/*
 * Prints the battle model as plain text lines starting with "battle:", reading it from the
 * facade's QOVActivityBattleProxy without changing it. The scores, match, box and task summary
 * lines are written whenever the proxy exists, while camp scores and the two results appear only
 * once the model holds them. Time records, tasks and role camps take one line per entry, so an
 * empty collection prints nothing.
 */
#include "features/battle/arena/BattleModelDump.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "host/mvc/Facade.h"

namespace {

// Brackets keep an empty list visible as "[]". The separator depends on text already holding a
// number, so {3, 7} gives "[3 7]" with no leading blank.
std::string Joined(const std::vector<std::int32_t>& values) {
    std::string text;
    for (const std::int32_t value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
    return "[" + text + "]";
}

}  // namespace

void BattleModelDump::Write(std::ostream& out, const host::Facade& facade) {
    const auto* b = facade.RetrieveProxy<QOVActivityBattleProxy>();
    // With no battle proxy registered, nothing at all is written.
    if (!b) return;
    out << "battle: arena score " << b->ssd_score << " shown " << b->ssd_show_score << " wins "
        << b->ssd_winnum << ", battlefield score " << b->hszd_score << " wins " << b->hszd_winnum << "\n";
    out << "battle: match " << b->curTeamId << ", deaths " << b->leftDieNum << ":" << b->rightDieNum
        << ", ready " << b->lanNum << ":" << b->hongNum << ", camp " << b->myHSZDCamp << "\n";
    if (b->curMingGuangInfo)
        out << "battle: camp scores " << b->curMingGuangInfo->camp1score << ":"
            << b->curMingGuangInfo->camp2score << ", captures " << b->curMingGuangInfo->camp1capture << ":"
            << b->curMingGuangInfo->camp2capture << "\n";
    // Seconds are rounded to the nearest whole one, so 12.4 prints as 12 and 12.5 as 13.
    for (const auto& [type, record] : b->DictTimeRecord)
        out << "battle: time record " << type << " " << static_cast<long>(std::lround(record.GetRemainSec()))
            << " s left\n";
    out << "battle: boxes " << Joined(b->boxInfoList) << ", queued " << Joined(b->openBoxIndexList) << "\n";
    // "none" means no offer list is held, while "[]" is a list that is held but empty.
    out << "battle: tasks taken " << b->taskTimes << ", on offer "
        << (b->acceptList ? Joined(*b->acceptList) : std::string("none")) << "\n";
    for (const MingGuangTaskInfo& task : b->mingGuangTaskList)
        out << "battle: task " << task.id << " row " << task.taskid << " progress " << task.progress
            << " state " << task.state << " slot " << task.index << "\n";
    for (const auto& [id, camp] : b->roleCampDict) out << "battle: camp of " << id << " is " << camp << "\n";
    if (b->arenaFinishInfo)
        out << "battle: arena result camp " << b->arenaFinishInfo->winCamp << " wins "
            << b->arenaFinishInfo->leftDieNum << ":" << b->arenaFinishInfo->rightDieNum << "\n";
    if (!b->mingGuangWinList.empty() || b->winHSZDCamp != 0)
        out << "battle: battlefield result camp " << b->winHSZDCamp << " wins, " << b->mingGuangWinList.size()
            << " entries\n";
}
