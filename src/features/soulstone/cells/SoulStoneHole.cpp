/*
 * Draws one hole from its affix number and reports presses. UpdateHole stores the hole number and
 * affix before it picks a look, so OnPress passes on the current pair whichever look is drawn, the
 * locked one included. SelectHole compares against that stored number, so it belongs after
 * UpdateHole.
 */
#include "features/soulstone/cells/SoulStoneHole.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

void SoulStoneHole::OnBound() {
    host::Handle<SoulStoneHole> self(this);
    BindClick(SoulStoneHoleBtn, self, &SoulStoneHole::OnPress);
}

void SoulStoneHole::UpdateHole(int holeIndex, std::int32_t affix) {
    Bind();
    index = holeIndex;
    affixId = affix;
    if (affix < 0) {
        Icon->sprite = screen_parts::Sprite("soulStone", "meltinglock");
        Info->GetGameObject().SetActive(true);
        Info->SetMarkup(host::Markup::Own(LocalizationText::GetText("未解锁")));
        return;
    }
    if (affix == 0) {
        Icon->sprite = screen_parts::Sprite("soulStone", "SoulStone_Icon_Bg");
        Info->GetGameObject().SetActive(false);
        return;
    }
    const SoulStoneSuitPo* row = StaticDataManager::Instance().GetStaticData<SoulStoneSuitPo>(affix);
    if (!row) {
        // The hole still holds the affix the server named; only its look is missing.
        host::Log::Error("soul stone: no suit row for affix " + std::to_string(affix));
        // An empty sprite replaces the old one, so a reused hole doesn't show the last affix's
        // icon.
        Icon->sprite = host::Sprite{};
        Info->GetGameObject().SetActive(false);
        return;
    }
    Icon->sprite = screen_parts::Sprite("icon", row->icon);
    Info->GetGameObject().SetActive(true);
    Info->text = row->SuitPartsName();
}

void SoulStoneHole::SelectHole(int holeIndex) {
    Bind();
    // Without the test for 0 or above, passing -1 to clear would match a placeholder, whose own
    // index is -1, and show its frame.
    Select->SetActive(holeIndex >= 0 && holeIndex == index);
}

void SoulStoneHole::OnPress() {
    if (_onCallBack) _onCallBack(index, affixId);
}
