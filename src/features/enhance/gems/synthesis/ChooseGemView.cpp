#include "features/enhance/gems/synthesis/ChooseGemView.h"

#include "features/enhance/gems/GemComposePo.h"
#include "host/scene/GameObject.h"

namespace {

void Show(host::Image* image, bool shown) {
    if (image) image->GetGameObject().SetActive(shown);
}

}  // namespace

std::int32_t ChooseGemType::Kind() const { return gemComposepo ? gemComposepo->type : 0; }

void ChooseGemType::SetSelected(bool selected) {
    Bind();
    Show(Checkmark, selected);
    Show(UnCheckmark, !selected);
}

void ChooseGemType::OnBound() {
    button->onClick.AddListener([this] {
        if (chooseGemType) chooseGemType(Kind());
    });
}

void ChooseGemLevel::SetSelected(bool selected) {
    Bind();
    Show(Checkmark, selected);
}

void ChooseGemLevel::OnBound() {
    button->onClick.AddListener([this] {
        if (chooseGemLevel) chooseGemLevel(GemLevel);
    });
}
