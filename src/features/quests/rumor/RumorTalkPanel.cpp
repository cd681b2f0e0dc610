/*
 * Keeps the talk window current: each Update binds the slots if needed, runs UpdateFun, then
 * redraws the refresh price and the query buttons.
 */
#include "features/quests/rumor/RumorTalkPanel.h"

#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "camera/EffectController.h"
#include "features/quests/rumor/RumorPrices.h"
#include "host/scene/GameObject.h"

void RumorTalkPanel::BindSlots() {
    DeclareWidgets();
    if (slotsBound_) return;
    slotsBound_ = true;
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Slot numbers count from 1: m_Titles[0] binds card m_Title1 and m_Ws[0] binds m_W1, both
        // with index 1, which RumorWItem uses to find its slot and price.
        const auto index = static_cast<std::int32_t>(i + 1);
        m_Titles[i].Bind(*this, "m_Titles", "m_TitlesOpen", "m_Title" + std::to_string(index), index);
        m_Ws[i].Bind(*this, "m_Ws/m_W" + std::to_string(index), index);
    }
}

void RumorTalkPanel::Update() { Refresh(); }

void RumorTalkPanel::Refresh() {
    BindSlots();
    if (UpdateFun) UpdateFun();
    const std::optional<RumorPrice> price = RumorPrice::Entry(RumorPrice::kRefreshEntry);
    // A missing price entry leaves the flag false and the text empty.
    HasEnouthGold = price && price->Affordable();
    m_TxtYb->text = price ? price->Shown() : std::string();
    for (RumorWItem& button : m_Ws) button.Update();
}

void RumorTalkPanel::ShowEffect() {
    DeclareWidgets();
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(EffectController::EffectPathFolderUI, kRefreshEffect,
                            &m_GoEffectContainer->GetGameObject(), glm::vec3(0, 0, 0), true, 1);
}
