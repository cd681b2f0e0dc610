/*
 * Renders one explanation entry as a cell whose height follows its description. OnRender fills the
 * texts first and then sizes the cell, because GetSize measures the description as it stands.
 */
#include "role/screens/talent/SkillInfoDesItem.h"

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "util/sceneobject/SceneObjectUtility.h"

void SkillInfoDesItem::Awake() {
    m_TxtTitle = SceneObjectUtility::GetChildComponent<host::Text>(GetGameObject(), "m_TxtTitle");
    m_TxtDesc = SceneObjectUtility::GetChildComponent<host::Text>(GetGameObject(), "m_TxtDesc");
}

std::string SkillInfoDesItem::LineBreaks(std::string text) {
    // Two characters become one, so the search resumes right after the inserted break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

void SkillInfoDesItem::OnRender() {
    MultiSizeItem::OnRender();
    const auto record = GetData<SkillInfoDesDataVO>();
    // Without a record or either text, the cell keeps its earlier content and size.
    if (!record || !m_TxtTitle || !m_TxtDesc) return;
    m_TxtTitle->text = record->title;
    m_TxtDesc->text = LineBreaks(record->desc);
    if (auto* rect = GetGameObject().GetComponent<host::RectTransform>()) rect->SetSizeDelta(GetSize());
    if (auto* desc = m_TxtDesc->GetGameObject().GetComponent<host::RectTransform>())
        desc->SetSizeDelta({desc->SizeDelta().x, m_TxtDesc->PreferredHeight()});
}

glm::vec2 SkillInfoDesItem::GetSize() const {
    // A description 40 high gives 418 by 73; without a description text only the padding counts.
    return {kWidth, (m_TxtDesc ? m_TxtDesc->PreferredHeight() : 0.0f) + kPadding};
}

void SkillInfoDesItem::ResetFromCache() {
    if (m_TxtTitle) m_TxtTitle->text.clear();
    if (m_TxtDesc) m_TxtDesc->text.clear();
}
