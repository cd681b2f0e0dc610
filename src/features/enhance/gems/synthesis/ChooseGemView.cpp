/*
 * Connects taps on the two chooser cells to callbacks set from outside, and switches the marks
 * that show which cell is selected.
 */
#include "features/enhance/gems/synthesis/ChooseGemView.h"

#include "features/enhance/gems/GemComposePo.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"

// A cell without a recipe reports kind 0, and a tap then passes 0 on.
std::int32_t ChooseGemType::Kind() const { return gemComposepo ? gemComposepo->type : 0; }

void ChooseGemType::SetSelected(bool selected) {
    // The mark pointers start out null, so the cell binds before touching them.
    Bind();
    SetShown(Checkmark, selected);
    SetShown(UnCheckmark, !selected);
}

void ChooseGemType::OnBound() {
    BindButton(button, host::Handle<ChooseGemType>(this), [](ChooseGemType& cell) {
        if (cell.chooseGemType) cell.chooseGemType(cell.Kind());
    });
}

void ChooseGemLevel::SetSelected(bool selected) {
    Bind();
    SetShown(Checkmark, selected);
}

void ChooseGemLevel::OnBound() {
    BindButton(button, host::Handle<ChooseGemLevel>(this), [](ChooseGemLevel& cell) {
        if (cell.chooseGemLevel) cell.chooseGemLevel(cell.GemLevel);
    });
}
