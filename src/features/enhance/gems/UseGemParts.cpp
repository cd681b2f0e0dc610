/*
 * Shows one candidate gem and turns its three buttons into callbacks for the owner. A nonzero
 * Position in the stored gem marks it as socketed, and that choice decides the text, the buttons
 * shown and whether a click on the cell counts. UpdateGem sets the starting count, which the add
 * and reduce steps then move by one.
 */
#include "features/enhance/gems/UseGemParts.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "features/enhance/gems/GemCellLook.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"

namespace {

// Slots count from 1: slot 1 gives "arms" and slot 8 "Necklace". Any other number gives null, and
// the caller then leaves the text alone.
const char* SlotKey(std::int32_t slot) {
    static constexpr const char* kKeys[] = {"arms",  "clothes", "Leggings", "Helmet",
                                            "glove", "Ring",    "Earrings", "Necklace"};
    return slot >= 1 && slot <= 8 ? kKeys[slot - 1] : nullptr;
}

}  // namespace

void UseGemParts::OnBound() {
    const host::Handle<UseGemParts> self(this);
    BindButton(button, self, [](UseGemParts& cell) {
        if (!cell.IsSocketed() && cell.UseGemOnClick) cell.UseGemOnClick(cell);
    });
    BindButton(CantUse, self, [](UseGemParts& cell) {
        if (cell.CantUseOnClick) cell.CantUseOnClick(cell);
    });
    BindButton(Unload, self, [](UseGemParts& cell) {
        if (cell.UnloadOnClick) cell.UnloadOnClick(cell.Gem);
    });
}

std::int32_t UseGemParts::BagCount() const { return Gem.itemVO ? Gem.itemVO->num : 0; }

void UseGemParts::UpdateGem(const GemSysnthesis& candidate, std::int32_t useCount, bool haveUpload) {
    Bind();
    Gem = candidate;
    GemCellLook::Gem(candidate.itemPO, quality, icon, Name);
    if (IsSocketed()) {
        SetShown(CantUse, false);
        SetShown(Unload, true);
        if (const char* key = SlotKey(candidate.Position))
            Where->SetMarkup(host::Markup::Own(LocalizationText::GetText(key)));
    } else {
        Where->SetMarkup(host::Markup::Own(LocalizationText::GetText("Gem_Parcel")));
        gemCount = useCount;
        DrawCount();
        SetShown(CantUse, useCount > 0);
        SetShown(Unload, false);
    }
    // This comes last so that it overrides the count rule above.
    if (!haveUpload) SetShown(CantUse, false);
}

void UseGemParts::DrawCount() { num->text = std::to_string(gemCount) + "/" + std::to_string(BagCount()); }

void UseGemParts::updateAddGem() {
    ++gemCount;
    DrawCount();
    SetShown(CantUse, true);
}

void UseGemParts::updateReduceGem() {
    --gemCount;
    DrawCount();
    // The button goes once nothing is left to take back: a count of 1 drops to 0 and hides it.
    if (gemCount <= 0) SetShown(CantUse, false);
}
