#include "ui/toggle/TwoTabParts.h"

#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"

void TwoTabParts::Awake() {
    TwoTabPartsBtn = GetGameObject().GetComponent<host::Button>();
    if (host::GameObject* text = GetGameObject().FindChild("Text")) TwoTabPartsText = text->GetComponent<host::Text>();
    PointerClickListener::Get(GetGameObject()).onClick = [this](host::GameObject*) {
        if (chooseTwoTabParts) chooseTwoTabParts(conditionType, conditionIndex);
    };
}

void TwoTabParts::SetTwoTabName(int32_t type, int32_t index, const std::string& conditionName) {
    conditionType = type;
    conditionIndex = index;
    if (host::Text* text = TwoTabPartsText.Get()) text->text = conditionName;
}
