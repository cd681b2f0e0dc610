/*
 * Gathers the reveal's cells from the children of the cell holder, or makes them when it has none,
 * and puts the panel back into its state before the reveal.
 */
#include "features/companions/recruit/reveal/RecPanel.h"

#include <string>

#include "features/companions/recruit/reveal/RecItemRender.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"

void RecPanel::BindParts() {
    DeclareWidgets();
    // The list is filled once; a later call keeps the same cells and only hides them again.
    if (m_RecRenders.empty()) {
        for (std::size_t i = 0; i < m_GoCells->ChildCount(); ++i)
            m_RecRenders.push_back(&m_GoCells->GetChild(i).GetOrAddComponent<RecItemRender>());
        // A template without cells still reveals a ten-recruit.
        if (m_RecRenders.empty()) {
            for (std::size_t i = 0; i < kDefaultCells; ++i) {
                host::GameObject& cell = CellObject(*m_GoCells, "Cell" + std::to_string(i));
                m_RecRenders.push_back(&cell.GetOrAddComponent<RecItemRender>());
            }
        }
    }
    for (RecItemRender* cell : m_RecRenders) {
        cell->Bind();
        cell->GetGameObject().SetActive(false);
    }
    m_GoTxtCloseString->SetActive(false);
    IsFinish = false;
}
