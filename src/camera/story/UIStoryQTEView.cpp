#include "camera/story/UIStoryQTEView.h"

#include "host/scene/GameObject.h"

void UIStoryQTEView::PrepareTemplate() {
    DeclareWidgets();
    if (!m_BtnObj) return;
    // The copies show their pressed sprites while a finger holds them.
    m_BtnObj->transition = host::Button::Transition::SpriteSwap;
    host::GameObject& button = m_BtnObj->GetGameObject();
    if (host::GameObject* caption = button.FindChild("Text")) caption->SetActive(false);
    button.SetActive(false);
}

void UIStoryQTEView::Update() {
    if (m_Update) m_Update();
}
