/*
 * Adds the panel's numbered parts, found by paths built from their index, to the declared widgets,
 * and polls for the red point while the panel runs.
 */
#include "features/companions/recruit/scripture/TovanZJPanel.h"

#include <string>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Selectable.h"

void TovanZJPanel::BindParts() {
    DeclareWidgets();
    // The steps below run on the first call only, so showing the panel again does not hide a red
    // point that is already lit.
    if (!bound_.First()) return;
    for (int k = 0; k < kAttributes; ++k) {
        const std::string att = "m_Atts/Att" + std::to_string(k) + "/";
        m_AttNames[k] = &DeclareWidget<host::Text>(att + "name");
        m_AttValues[k] = &DeclareWidget<host::Text>(att + "value");
    }
    m_HLayout->GetGameObject().GetOrAddComponent<host::HorizontalLayoutGroup>();
    for (int k = 0; k < kDots; ++k)
        m_Dots[k] = &DeclareWidget<host::Image>("m_HLayout/dot (" + std::to_string(k) + ")");
    for (int k = 0; k < kMaterials; ++k) {
        host::GameObject& cell =
            DeclareWidget<host::CanvasGroup>("m_NeedItems/NeedItem" + std::to_string(k)).GetGameObject();
        m_NeedItems[k] = &cell.GetOrAddComponent<NeedItem>();
        m_NeedItems[k]->Bind();
    }
    m_GoRedPoint->GetGameObject().SetActive(false);
}

void TovanZJPanel::Update() {
    const host::Engine* engine = host::Engine::Current();
    // Until redPoint is set no check is made. With a step of 50, frame 100 asks and frame 101 does
    // not.
    if (!engine || engine->Time().frameCount % kRedPointFrames != 0 || !m_GoRedPoint || !redPoint) return;
    m_GoRedPoint->GetGameObject().SetActive(redPoint());
}
