/*
 * Fills and hides the lines of the attribute change popup and times its closing. A line is found
 * by its name under the content object, or loaded and given that name, and then fills its own
 * widgets. Hide only stores a deadline on the engine clock; Update compares the clock with it and
 * asks the UI manager to close the popup once it is reached.
 */
#include "role/screens/attribute/AttributeImproveView.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

double Now() {
    host::Engine* engine = host::Engine::Current();
    // Without an engine the clock stays at 0, so a deadline of 0 + 2 is not reached.
    return engine ? engine->Time().time : 0.0;
}

}  // namespace

void AttribueImproveItemView::UpdateAttribute(const std::string& name, const std::string& iniNum,
                                              const std::string& finalNum, bool isUp) {
    DeclareWidgets();
    // The after-value's own colour is the colour of a rise.
    if (!m_colorUp) {
        // Read once, before the recolouring below: after a fall the text carries the low colour,
        // and a later read would take that for the rise.
        m_colorUp = m_attriFinalNumText->color;
        m_colorLow = lowColor->color;
    }
    m_attrNameText->text = name;
    m_attrIniNumText->text = iniNum;
    m_attriFinalNumText->text = finalNum;
    m_upImage->GetGameObject().SetActive(isUp);
    m_downImage->GetGameObject().SetActive(!isUp);
    m_attriFinalNumText->color = isUp ? *m_colorUp : m_colorLow;
    m_lineImage->GetGameObject().SetActive(true);
}

host::GameObject& AttributeImproveView::Content() {
    if (host::GameObject* found = SceneObjectUtility::GetChild(GetGameObject(), "Content")) return *found;
    host::GameObject& made = host::GameObject::Create("Content", &GetGameObject());
    made.AddComponent<host::RectTransform>();
    return made;
}

void AttributeImproveView::UpdateRoleAttr(std::int32_t index, const std::string& name,
                                          const std::string& iniNum, const std::string& finalNum, bool isUp) {
    host::GameObject& content = Content();
    const std::string lineName = "AttributeItem" + std::to_string(index);
    AttribueImproveItemView* line = nullptr;
    if (host::GameObject* found = SceneObjectUtility::GetChild(content, lineName))
        line = found->GetComponent<AttribueImproveItemView>();
    if (!line) {
        line = UIViewLoader::LoadUIView<AttribueImproveItemView>(AttribueImproveItemView::kPath, &content);
        if (!line) return;
        // Later updates, HideLine and HideAll look the line up by this name, so a line loaded for
        // index 3 has to become "AttributeItem3".
        line->GetGameObject().SetName(lineName);
    }
    line->UpdateAttribute(name, iniNum, finalNum, isUp);
    line->GetGameObject().SetParent(&content, true);
    line->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
    line->GetGameObject().SetActive(true);
}

// Hides only the separator; the line's texts and arrows stay, and the next UpdateAttribute shows
// the separator again.
void AttributeImproveView::HideLine(std::int32_t index) {
    host::GameObject* line = SceneObjectUtility::GetChild(Content(), "AttributeItem" + std::to_string(index));
    if (auto* item = line ? line->GetComponent<AttribueImproveItemView>() : nullptr) {
        item->DeclareWidgets();
        item->m_lineImage->GetGameObject().SetActive(false);
    }
}

void AttributeImproveView::HideAll() {
    host::GameObject& content = Content();
    // The child count bounds the numbers tried: three children mean names 1 to 3, so lines have to
    // be numbered from 1 without gaps.
    const std::size_t count = content.ChildCount();
    for (std::size_t i = 1; i <= count; ++i)
        if (host::GameObject* line =
                SceneObjectUtility::GetChild(content, "AttributeItem" + std::to_string(i)))
            line->SetActive(false);
}

void AttributeImproveView::Hide() { closeAt_ = Now() + kCloseSeconds; }

void AttributeImproveView::Update() {
    if (!closeAt_ || Now() < *closeAt_) return;
    // Cleared first, so that the close is requested once and not again on the next update.
    closeAt_.reset();
    UIManager::HideUI(kAssetName, false, true);
}
