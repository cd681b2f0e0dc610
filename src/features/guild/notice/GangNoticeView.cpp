/*
 * Shows the prompt on each Update and blanks it while the input field has focus.
 */
#include "features/guild/notice/GangNoticeView.h"

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

void GangNoticeView::Update() {
    DeclaredView::Update();
    if (!txt_inputPrompt) return;
    const bool focused = input_field && input_field->IsFocused();
    const std::string& shown = focused ? std::string() : prompt;
    // Assigned only on a change.
    if (txt_inputPrompt->text != shown) txt_inputPrompt->text = shown;
}
