#include "features/enhance/gems/synthesis/ChooseGemView.h"

#include "features/enhance/gems/GemComposePo.h"
#include "host/scene/GameObject.h"
#include "ui/view/RowWidget.h"

std::int32_t ChooseGemType::Kind() const { return gemComposepo ? gemComposepo->type : 0; }

void ChooseGemType::SetSelected(bool selected) {
    Bind();
    SetShown(Checkmark, selected);
    SetShown(UnCheckmark, !selected);
}

void ChooseGemType::OnBound() {
    button->onClick.AddListener([this] {
        if (chooseGemType) chooseGemType(Kind());
    });
}

void ChooseGemLevel::SetSelected(bool selected) {
    Bind();
    SetShown(Checkmark, selected);
}

void ChooseGemLevel::OnBound() {
    button->onClick.AddListener([this] {
        if (chooseGemLevel) chooseGemLevel(GemLevel);
    });
}
