#include "features/companions/CompanionDump.h"

#include <ostream>

#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanWindowSeams.h"
#include "host/mvc/Facade.h"

void CompanionDump::Write(std::ostream& out, const host::Facade& facade) {
    auto* model = facade.RetrieveProxy<TovanProxy>(TovanProxy::NAME);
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
    out << "companions lineUp=" << model->LineUp[0] << "," << model->LineUp[1] << "," << model->LineUp[2]
        << " fighting=";
    if (model->curFightingTovan)
        out << model->curFightingTovan->id;
    else
        out << "-";
    out << " window tab=" << model->type << " red0=" << model->GetTovanRedPoint()
        << " red4=" << TovanWindowSeams::Instance().canAnyTovanRecuit() << "\n";
    if (auto* chambers = facade.RetrieveProxy<TovanDaoProxy>(TovanDaoProxy::NAME))
        out << "island unlock=" << chambers->GetUnLockID() << " challenge=" << chambers->GetCanLuckID()
            << " pending=" << chambers->m_NeedOpenResultPanelID << "\n";
    if (auto* practice = facade.RetrieveProxy<TovanDaoPracticeProxy>(TovanDaoPracticeProxy::NAME)) {
        out << "island open=";
        bool any = false;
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
