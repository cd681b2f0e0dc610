/*
 * Fills one tag cell and passes its taps on. ShowTip binds the widgets on first use, takes the
 * shared tag and draws it; SetShade can be called again later to follow a change of the tag's
 * chosen mark.
 */
#include "features/circle/personal/TipCellView.h"

#include <string>
#include <utility>

#include "base/sprite/SpriteLoader.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"

void TipCellView::Bind() {
    DeclareWidgets();
    if (!bound_.First()) return;
    host::Handle<TipCellView> self(this);
    // The listener holds a handle and looks the cell up at each tap, so a tap after the cell is
    // gone does nothing.
    btnCell->onClick.AddListener([self] {
        TipCellView* cell = self.Get();
        if (cell && cell->onClick) cell->onClick(*cell);
    });
}

void TipCellView::ShowTip(std::shared_ptr<CircleTips> tip, bool shading) {
    Bind();
    M_Tip = std::move(tip);
    // A null tag clears M_Tip but leaves the previous text and sprite in place.
    if (!M_Tip) return;
    // A tag is the player's own text as the server keeps it: it is shown, never read as markup.
    txtTip->SetMarkup(host::Markup::Escape(M_Tip->tip));
    // Colours count from 0 and sprite names from 1: colour 0 loads "circletips1".
    const std::string sprite = "circletips" + std::to_string(M_Tip->color + 1);
    imgCell->sprite = SpriteLoader::LoadSprite(kAtlas, sprite).value_or(host::Sprite{kAtlas, sprite});
    if (shading) SetShade();
}

void TipCellView::SetShade() {
    DeclareWidgets();
    // Without a tag the cell gets full brightness. The factor goes to alpha as well, so a chosen
    // cell also turns slightly transparent.
    const float shade = M_Tip && M_Tip->isChoose ? kChosenShade : 1.0f;
    imgCell->color = {shade, shade, shade, shade};
}
