/*
 * Prints the soul-stone state as plain lines: one for the cells and totals, one for each suit and
 * one for each worn stone. The soul-stone model is required, and without it the output is a single
 * "none" line. The item model is optional, and without it just the worn lines are missing.
 */
#include "features/soulstone/SoulStoneDump.h"

#include <ostream>

#include "core/records/ItemVO.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/mvc/Facade.h"

void SoulStoneDump::Write(std::ostream& out, const host::Facade& facade) {
    auto* model = facade.RetrieveProxy<SoulStoneProxy>(SoulStoneProxy::NAME);
    if (!model) {
        out << "soulstone: none\n";
        return;
    }
    out << "soulstone cells=";
    const std::vector<SoulStoneCellVO>& cells = model->SoulStoneCellList();
    // The separator goes before each entry except the first, so levels 3, 0 and 5 print as "3,0,5"
    // and an empty list prints nothing.
    for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << cells[i].SoulStoneCellLevel;
    out << " total=" << model->getSoulStoneAllLevel() << " luck=" << model->luckPoint
        << " red=" << model->haveRedPoint << "\n";
    for (const SoulStoneSuitStageVO& suit : model->SoulStoneSuitStageInfoList()) {
        out << "suit " << suit.SuitId << " stage=" << suit.Stage << " points=";
        for (std::size_t i = 0; i < suit.StageList.size(); ++i)
            out << (i ? "," : "") << suit.StageList[i].SuitAffixId << "|" << suit.StageList[i].point;
        out << "\n";
    }
    if (const auto* items = facade.RetrieveProxy<ItemProxy>(ItemProxy::NAME))
        for (const ItemVOPtr& stone : items->equip_soulStoneList)
            out << "worn " << stone->index << " item=" << stone->itemId
                << " power=" << model->GetSoulStonePower(stone.get(), false)
                << " bonus=" << model->getIncrease(*stone) << "\n";
}
