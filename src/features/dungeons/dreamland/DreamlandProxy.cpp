/*
 * Holds the points of two activities and the menu's challenge records, and tells listeners when
 * points arrive.
 */
#include "features/dungeons/dreamland/DreamlandProxy.h"

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/dungeons/DungeonSeams.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

namespace {

using N = NotificationConstant;

}  // namespace

DreamlandProxy::DreamlandProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

DreamlandProxy* DreamlandProxy::Current() { return host::Registered<DreamlandProxy>(); }

// Values are stored before anything is sent, because the menu reads m_dreamlandPoint from here
// when notified. An unknown activity returns early and never reaches the hall callback.
void DreamlandProxy::OnResponsePoint(std::int32_t activityId, std::int32_t points, std::int32_t burning) {
    const auto& hall = DungeonSeams::Instance().activityPointArrived;
    if (activityId == kRingQuestActivity) {
        m_wuZhengQin = points;
        wuZhengQinBurnningPoint = burning;
    } else if (activityId == kDreamlandActivity) {
        m_dreamlandPoint = points;
        dreamLandBurningPoint = burning;
        SendNotification(N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM);
        SendNotification(N::ResponseDreamlandPoint, points);
    } else {
        return;
    }
    hall(activityId, points);
}

// Position 1 is index 0, and anything outside the list gives null. The pointer leads into the
// vector, so do not keep it across a rebuild or Reset.
const DreamlandOfHeavenlyHostVO* DreamlandProxy::RecordAt(std::int32_t position) const {
    if (position < 1 || position > static_cast<std::int32_t>(m_dreamlandVOList.size())) return nullptr;
    return &m_dreamlandVOList[static_cast<std::size_t>(position - 1)];
}

void DreamlandProxy::Reset() {
    m_dreamlandVOList.clear();
    m_dreamlandPoint = 0;
    m_wuZhengQin = 0;
}
