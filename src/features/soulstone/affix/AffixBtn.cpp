/*
 * Fills and drives one affix row: the owner sets AffixBtnCallBack, UpdateAffixBtnBtn writes the
 * affix into the row, and a click hands the row's affix id to that callback.
 */
#include "features/soulstone/affix/AffixBtn.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "features/soulstone/model/SoulStoneRecords.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

std::string AffixBtn::ProbabilityText(std::int32_t sealSuccessRate) {
    return std::to_string(sealSuccessRate / 100) + "%";
}

void AffixBtn::OnBound() {
    BindButton(affixBtn, host::Handle<AffixBtn>(this), [](AffixBtn& cell) {
        // The id is read at the click, so a row refilled with another affix reports the new one. A
        // row without a callback ignores the click.
        if (cell.AffixBtnCallBack) cell.AffixBtnCallBack(cell.AffixId);
    });
}

void AffixBtn::UpdateAffixBtnBtn(const SuitParts& parts) {
    // The widget pointers start as null, so binding has to come before the writes below.
    Bind();
    AffixId = parts.Id;
    Name->text = parts.SuitPartsName;
    const SoulStoneSuitPo* row = StaticDataManager::Instance().GetStaticData<SoulStoneSuitPo>(parts.Id);
    // A missing suit row is logged and the chance reads "0%", but the row still shows its name.
    if (!row) host::Log::Error("soulstone: affix " + std::to_string(parts.Id) + " has no suit row");
    Probability->text = ProbabilityText(row ? row->sealSuccessRate : 0);
}

void AffixBtn::UpdateSelect(bool select) {
    Bind();
    Select->SetActive(select);
}
