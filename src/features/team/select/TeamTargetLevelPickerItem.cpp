/*
 * Shows one entry of a level wheel. SetData draws the level or hides the parts of an empty entry,
 * and OnPinInHandler swaps the normal and the highlighted image as the entry comes under the pin
 * or leaves it.
 */
#include "features/team/select/TeamTargetLevelPickerItem.h"

#include "features/team/select/LevelNumberData.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "util/kit/KitLite.h"

void TeamTargetLevelPickerItem::Awake() {
    PickerElement::Awake();
    Bind();
}

void TeamTargetLevelPickerItem::SetData(std::shared_ptr<PickElementData> data) {
    PickerElement::SetData(std::move(data));
    Bind();
    // The parameter has been moved into the base call, so the level is read from m_Data.
    const auto* level = dynamic_cast<const LevelNumberData*>(m_Data.get());
    if (!level || level->Value == LevelNumberData::kEmpty) {
        m_Text->text.clear();
        // The entry keeps its room on the wheel; only its look goes.
        m_Text->GetGameObject().SetActive(false);
        m_ImageHighLight->GetGameObject().SetActive(false);
        m_ImageNormal->GetGameObject().SetActive(false);
        return;
    }
    m_Text->SetMarkup(host::Markup::Own(KitLite::GetLevelStringWithColor(level->Value, "")));
}

void TeamTargetLevelPickerItem::OnPinInHandler(bool in) {
    const auto* level = dynamic_cast<const LevelNumberData*>(m_Data.get());
    // Empty entries leave here, or the pin would show an image that SetData hid. The image test
    // covers a call that comes before Bind.
    if (!level || level->Value == LevelNumberData::kEmpty || !m_ImageHighLight) return;
    m_ImageHighLight->GetGameObject().SetActive(in);
    m_ImageNormal->GetGameObject().SetActive(!in);
}
