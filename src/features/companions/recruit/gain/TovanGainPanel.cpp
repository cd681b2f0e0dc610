/*
 * Runs the gained-companion panel's own parts: it sets them to their starting state on the first
 * bind, switches the quality marks and turns the circle halves. It also passes its disabling on to
 * OnDisableHandler, through which the mediator releases a waiting reveal.
 */
#include "features/companions/recruit/gain/TovanGainPanel.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace {

// Must keep the order of Marks, since ShownQuality uses one index for both.
constexpr std::string_view kMarkNames[] = {"PuTong", "ZhenGui", "XiYou", "JueShi"};
constexpr int kFirstMarkedQuality = 2;

}  // namespace

void TovanGainPanel::BindParts() {
    DeclareWidgets();
    if (!bound_.First()) return;
    m_GoAttribute->SetActive(false);
    m_BtnOK->GetGameObject().SetActive(false);
    m_GoEffect->SetActive(false);
    // A default-built layout has every mark showing; a companion's fill shows its own.
    ShowQuality(0);
}

void TovanGainPanel::ShowQuality(int quality) {
    const auto marks = Marks();
    for (host::GameObject* mark : marks)
        if (mark) mark->SetActive(false);
    // Quality 4 gives index 2, the XiYou mark; 0 or 1 goes negative and 6 gives 4, past the last
    // mark, so none is shown.
    const int index = quality - kFirstMarkedQuality;
    if (index >= 0 && index < static_cast<int>(marks.size()) && marks[static_cast<std::size_t>(index)])
        marks[static_cast<std::size_t>(index)]->SetActive(true);
}

std::string_view TovanGainPanel::ShownQuality() const {
    const auto marks = Marks();
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i] && marks[i]->ActiveSelf()) return kMarkNames[i];
    return {};
}

void TovanGainPanel::Update() {
    DeclaredView::Update();
    if (m_GoCircle1) m_GoCircle1->GetTransform().Rotate({0, 0, 1});
    if (m_GoCircle2) m_GoCircle2->GetTransform().Rotate({0, 0, -1});
}

void TovanGainPanel::OnDisable() {
    DeclaredView::OnDisable();
    if (OnDisableHandler) OnDisableHandler();
}
