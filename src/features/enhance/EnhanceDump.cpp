/*
 * Writes the enhancement state as plain text lines, read from the three proxies of the given
 * facade. Slots come first, then the strengthening and gem totals, then one line per advancement
 * stage and a closing summary. It changes none of the stored lists.
 */
#include "features/enhance/advanced/AdvancedViewMediator.h"
#include "features/enhance/EnhanceDump.h"

#include <ostream>
#include <vector>

#include "features/enhance/AdvancedViewProxy.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "host/mvc/Facade.h"

namespace {

// Joins row ids with commas, the separator going before every id but the first: ids 3 and 7 print
// as "3,7". An empty list prints "-", so the field never vanishes from its line.
void Rows(std::ostream& out, const std::vector<RoleStepAtbPo>& rows) {
    if (rows.empty()) out << "-";
    for (std::size_t i = 0; i < rows.size(); ++i) out << (i ? "," : "") << rows[i].id;
}

}  // namespace

void EnhanceDump::Write(std::ostream& out, const host::Facade& facade) {
    const auto* strengthen = facade.RetrieveProxy<StrengthenViewProxy>(StrengthenViewProxy::NAME);
    const auto* gems = facade.RetrieveProxy<GemProxy>(GemProxy::NAME);
    const auto* advanced = facade.RetrieveProxy<AdvancedViewProxy>(AdvancedViewProxy::NAME);
    // All three proxies are needed; if one is missing, a single line replaces the whole dump
    // rather than a partial one.
    if (!strengthen || !gems || !advanced) {
        out << "enhance: none\n";
        return;
    }
    // Slots are numbered from 1 up to and including kSlots. Stage and step are both derived from
    // the one level read here.
    for (std::int32_t slot = 1; slot <= StrengthenViewProxy::kSlots; ++slot) {
        const std::int32_t level = strengthen->LevelOf(slot);
        const GemVO* gem = gems->getGemVOByType(slot);
        out << "slot " << slot << " level=" << level << " stage=" << StrengthenViewProxy::Stage(level)
            << " step=" << StrengthenViewProxy::Step(level) << " holes=" << gem->Gem1Id << "," << gem->Gem2Id
            << "," << gem->Gem3Id << "\n";
    }
    out << "strengthen red=" << strengthen->ShowRedPoint() << " gems allLevel=" << gems->allGemLevel() << "\n";
    // The printed number is the entry's own mStage, not its position in the list.
    for (const AdvanvedData& stage : advanced->List_Data) {
        out << "stage " << stage.mStage << " washes=" << stage.mCount << " attrs=";
        Rows(out, stage.mOldAttr);
        out << " rolled=";
        Rows(out, stage.mTempAttr);
        out << "\n";
    }
    out << "advanced stages=" << advanced->List_Data.size() << " red=" << AdvancedViewMediator::ShowRedPoint()
        << "\n";
}
