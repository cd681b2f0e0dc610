/*
 * Looks up a key's text and shows it on the object's text component, at start or on request.
 */
#include "ui/localization/Localized.h"

#include "base/text/LocalizationText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

void Localized::Start() {
    m_text = GetGameObject().GetComponent<host::Text>();
    if (!m_keyOfValue.empty()) ResetTextValue(m_keyOfValue);
}

void Localized::ResetTextValue(const std::string& key) {
    // Callers may come before Start has found the component.
    if (!m_text) m_text = GetGameObject().GetComponent<host::Text>();
    if (m_text) m_text->SetMarkup(host::Markup::Own(LocalizationText::GetText(key)));
}
