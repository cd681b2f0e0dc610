/*
 * Draws one chamber cell from its record and passes a tap on to the list's handler. Selection and
 * lock state are read only while rendering, so a change shows at the next render. Start and
 * OnRenderer both bind first, so neither relies on the other having run.
 */
#include "features/companions/island/entrance/TovanDaoItemElement.h"

#include <glm/vec4.hpp>

#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/island/entrance/TovanDaoEnterData.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

constexpr glm::vec4 kNameColour{23 / 255.0f, 51 / 255.0f, 75 / 255.0f, 1};
constexpr glm::vec4 kLockedColour{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};

}  // namespace

void TovanDaoItemElement::Start() {
    Bind();
    // The callback holds a handle, not a bare pointer, so a tap after the cell is gone finds null.
    host::Handle<TovanDaoItemElement> self(this);
    PointerClickListener::Get(GetGameObject()).onClick = [self](host::GameObject*) {
        if (TovanDaoItemElement* cell = self.Get(); cell && cell->OnSelectHandler)
            cell->OnSelectHandler(cell);
    };
}

void TovanDaoItemElement::OnRenderer() {
    Bind();
    const std::shared_ptr<TovanDaoEnterData> data = DataIf<TovanDaoEnterData>();
    if (!data || !data->PO) {
        GetGameObject().SetActive(false);
        m_GoRedPoint->SetActive(false);
        return;
    }
    const KnightIslandPo& row = *data->PO;
    // A scripted tap finds a chamber's cell by its id.
    GetGameObject().SetName(std::to_string(row.id));
    m_ImageHighLight->GetGameObject().SetActive(data->select);
    m_ImageNormal->GetGameObject().SetActive(!data->select);
    m_Txt->text = row.name;
    const TovanDaoProxy* chambers = TovanDaoProxy::Current();
    // Unlocked to 4 with 5 open to challenge, chamber 5 counts as open and 6 is grey; without the
    // proxy every chamber is locked.
    const bool locked = !chambers || (row.id > chambers->GetUnLockID() && row.id != chambers->GetCanLuckID());
    m_Txt->color = locked ? kLockedColour : kNameColour;
    m_GoRedPoint->SetActive(!locked && TovanDaoPracticeProxy::TovanDaoPraRedPoint);
}
