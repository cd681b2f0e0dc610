/*
 * Prints the state of the companion models as lines of key=value text. Write starts with the
 * companion list, which must exist for anything more to be printed, then adds the recruit, chamber
 * and practice sections for those proxies the facade holds. It reads the proxies through their
 * getters and fields, and a "-" stands where a value is absent, so that a field is not left blank.
 */
#include "features/companions/CompanionDump.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "host/mvc/Facade.h"

namespace {

// The seconds left of a free-recruit timer ("-" without one, 0 once it has run out).
void Timer(std::ostream& out, const std::optional<ExactTimeRecord>& timer) {
    // Rounding up keeps a running timer from printing 0 early: 0.2 seconds left prints 1, and a
    // negative remainder is raised to 0 first. The cast prints a whole number without a float's
    // decimals or exponent.
    if (!timer)
        out << "-";
    else
        out << static_cast<long long>(std::ceil(std::max(0.0f, timer->GetRemainSec())));
}

// Writes two lines, the free draws and then the scripture. GetFreeCount takes the kind of draw, 1
// for common and 2 for super.
void WriteRecruit(std::ostream& out, TovanRecruitProxy& recruit) {
    out << "recruit commonUsed=" << recruit.CommonFreeNum << " commonFree=" << recruit.GetFreeCount(1)
        << " superFree=" << recruit.GetFreeCount(2) << " useCount=" << recruit.UseCount << " commonTimer=";
    Timer(out, recruit.RecordCommonTime);
    out << " superTimer=";
    Timer(out, recruit.RecordSuperTime);
    out << " red=" << TovanRecruitProxy::RedPoint() << "\n";
    out << "scripture opened=" << recruit.GetCurrentOpenedTxjID() << " grade=" << recruit.GetTxjGradeLV()
        << " exp=" << recruit.GetTxjExp() << " levels=" << recruit.TaiXuanLevels().size()
        << " next=" << recruit.FitAllZjCondi() << "\n";
}

}  // namespace

void CompanionDump::Write(std::ostream& out, const host::Facade& facade) {
    auto* model = facade.RetrieveProxy<TovanProxy>(TovanProxy::NAME);
    // Without the companion model the dump ends here, even if the recruit or island proxies are
    // registered.
    if (model == nullptr) {
        out << "companions: none\n";
        return;
    }
    const auto shown = model->GetSortTovanVOListData();
    out << "companions count=" << shown.size() << " totalLevel=" << model->tovanAllLevel << "\n";
    for (const TovanProxy::Tovan& vo : shown) {
        out << "companion " << vo->id << " " << (vo->name.empty() ? "-" : vo->name)
            << " template=" << vo->templateId << " lv=" << vo->lv
            << " shown=" << TovanProxy::getTovanLevel(vo.get()) << " order=" << vo->order
            << " isFight=" << vo->isFight << " isLock=" << vo->isLock << " dead=" << vo->GetDeadTime()
            << " power=" << vo->power << " red=" << model->getHeroHaveRedPoint(vo->id) << "\n";
    }
    // The three places are printed by position, so their order in the line is their order in
    // LineUp.
    out << "companions lineUp=" << model->LineUp[0] << "," << model->LineUp[1] << "," << model->LineUp[2]
        << " fighting=";
    if (model->curFightingTovan)
        out << model->curFightingTovan->id;
    else
        out << "-";
    // The recruit red point comes from a static function, so red4 is printed whether or not the
    // recruit proxy is found below.
    out << " window tab=" << model->type << " red0=" << model->GetTovanRedPoint()
        << " red4=" << TovanRecruitProxy::RedPoint() << "\n";
    // From here on a missing proxy leaves out its whole section instead of printing a placeholder.
    if (auto* recruit = facade.RetrieveProxy<TovanRecruitProxy>(TovanRecruitProxy::NAME))
        WriteRecruit(out, *recruit);
    if (auto* chambers = facade.RetrieveProxy<TovanDaoProxy>(TovanDaoProxy::NAME))
        out << "island unlock=" << chambers->GetUnLockID() << " challenge=" << chambers->GetCanLuckID()
            << " pending=" << chambers->m_NeedOpenResultPanelID << "\n";
    if (auto* practice = facade.RetrieveProxy<TovanDaoPracticeProxy>(TovanDaoPracticeProxy::NAME)) {
        out << "island open=";
        bool any = false;
        // Rooms whose pointId is 0 are left out. The flag puts commas only between printed rooms
        // and tells whether there were any: rooms 3 and 7 with points 5 and 2 give "3:5,7:2", and
        // no such room gives "-".
        for (const RoomVO& room : practice->tovandaoPracticeVo().roomList) {
            if (room.pointId == 0) continue;
            out << (any ? "," : "") << room.knightIslandId << ":" << room.pointId;
            any = true;
        }
        if (!any) out << "-";
        out << " jackpot=" << practice->jackpotInfoVO().SurplusNum
            << " winners=" << practice->jackpotInfoVO().receiveVoList.size()
            << " red=" << TovanDaoPracticeProxy::TovanDaoPraRedPoint << "\n";
    }
}
