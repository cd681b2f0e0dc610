/*
 * Turns a click on a tab into a call with its stored condition pair: Awake finds the widgets and
 * binds the click, which reads the pair at click time, so SetTwoTabName may change it later.
 */
#include "ui/toggle/TwoTabParts.h"

#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"

void TwoTabParts::Awake() {
    TwoTabPartsBtn = GetGameObject().GetComponent<host::Button>();
    if (host::GameObject* text = GetGameObject().FindChild("Text")) TwoTabPartsText = text->GetComponent<host::Text>();
    BindClick(&GetGameObject(), host::Handle<TwoTabParts>(this), [](TwoTabParts& tab) {
        if (tab.chooseTwoTabParts) tab.chooseTwoTabParts(tab.conditionType, tab.conditionIndex);
    });
}

void TwoTabParts::SetTwoTabName(int32_t type, int32_t index, const std::string& conditionName) {
    conditionType = type;
    conditionIndex = index;
    // Without a label the pair above is still stored and only the caption is skipped.
    if (host::Text* text = TwoTabPartsText.Get()) text->text = conditionName;
}
