/*
 * Prints the state of the growth features to a stream as lines of text, in a fixed order of
 * sections. Write fetches the proxies from the given facade and reads what they hold; the
 * leaderboard and temperament sections are handed to helpers. A missing proxy gives a "none" line
 * for most sections written here, but a missing divination proxy leaves its line out. The
 * grow-stronger section comes last because its absence ends the function.
 */
#include "features/temperament/GrowthDump.h"

#include <ostream>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "features/circle/leaderboard/RankDump.h"
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "features/temperament/xingge/XingGeProxy.h"
#include "features/temperament/xingge/tips/XingGeValueChangeTipController.h"
#include "host/mvc/Facade.h"

namespace {

// The comma goes before each value but the first: 1 and 4 give "1,4", and an empty vector gives an
// empty string.
std::string Joined(const std::vector<std::int32_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

// The temperament: the traits, the verdict, the buffs unlocked and equipped, and the tips waiting.
void WriteTemperament(std::ostream& out, const host::Facade& facade) {
    auto* model = facade.RetrieveProxy<XingGeProxy>(XingGeProxy::NAME);
    if (!model) {
        out << "temperament: none\n";
        return;
    }
    out << "temperament traits=" << Joined(model->XingGeData())
        << " verdict=" << (model->GetShan_E() ? "good" : "evil") << "\n";
    for (const XingGeBuffVO& buff : model->XingGeBuffList())
        out << "temperament buff " << buff.id << " unlocked=" << buff.isActivity
            << " equipped=" << buff.isEquip << "\n";
    using Tips = XingGeValueChangeTipController;
    // The tip figures come from static calls that take no facade, unlike the lines above, which
    // read the proxy found in it.
    out << "temperament tips waiting=" << Tips::WaitingValues().size()
        << " unlocks=" << Tips::WaitingBuffs().size() << " shown=" << Tips::ValueTipsShown().size()
        << " unlockShown=" << (Tips::UnlockTipShown() ? 1 : 0) << " pause=" << Tips::PopCD() << "\n";
}

}  // namespace

void GrowthDump::Write(std::ostream& out, const host::Facade& facade) {
    // Prints the reasons as the last check left them; no new check is run, so an empty value can
    // also mean that none has run yet.
    if (const auto* growUp = facade.RetrieveProxy<GrowUpProxy>(GrowUpProxy::NAME))
        out << "grow-up reasons=" << Joined(growUp->list) << "\n";
    else
        out << "grow-up: none\n";
    if (auto* divination = facade.RetrieveProxy<DivinationProxy>(DivinationProxy::NAME)) {
        const DivinationVO& vo = divination->divinationVo();
        out << "divination state=" << vo.SignType << " sign=" << vo.SignId << " valid=" << vo.SignPrescription
            << " surplus=" << vo.SignSurplusCount << "\n";
    }
    if (const auto* tasks = facade.RetrieveProxy<ChengZhangProxy>(ChengZhangProxy::NAME)) {
        // The open list sets which chapters appear and in what order. An id without an entry in
        // `AllData` is skipped, and a chapter held there but not listed is not printed.
        for (std::int32_t id : tasks->openZhangJieList) {
            const auto it = tasks->AllData.find(id);
            if (it == tasks->AllData.end()) continue;
            const ChengZhangZhangJieVO& chapter = it->second;
            out << "chapter " << chapter.subtitlesId << " open=" << chapter.open
                << " rewardState=" << chapter.rewardState << "\n";
            for (const ChengZhangRengWuVo& task : chapter.ChengZhangVoList)
                out << "task " << task.taskId << " finish=" << task.finishState
                    << " reward=" << task.rewardStat << " num=" << task.finishNum << "\n";
        }
        const auto& boxes = tasks->getTaskIdList();
        // A dash means there is no box list at all, while nothing after "boxes=" means the list is
        // there but empty.
        out << "growth score=" << tasks->getScore() << " boxes=" << (boxes ? Joined(*boxes) : "-")
            << " left=" << tasks->getLeftTime() << "\n";
    } else {
        out << "growth: none\n";
    }
    RankDump::Write(out, facade);
    WriteTemperament(out, facade);
    auto* stronger = facade.RetrieveProxy<GrowStrongerProxy>(GrowStrongerProxy::NAME);
    if (!stronger) {
        out << "grow-stronger: none\n";
        return;
    }
    out << "power level=" << stronger->GetPowerLv() << " steps=" << Joined(stronger->GetPowerList()) << "\n";
    for (const StrongerPo& row : StaticDataManager::Instance().GetStaticData<StrongerPo>()) {
        // Rows with reference type 0 get no rating line and are passed over before the proxy is
        // asked.
        if (row.referenceType == 0) continue;
        // The rating is worked out once and kept, so the value and the level on a line always
        // belong to the same number.
        const float rating = stronger->GetValueByReferenceValue(row);
        out << "rating " << row.id << " type=" << row.referenceType << " value=" << rating
            << " level=" << GrowStrongerProxy::GetReferenceLv(rating) << "\n";
    }
}
