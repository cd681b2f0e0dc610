/*
 * Filters the activity model's list down to guild activities, returning pointers to its records,
 * not copies; records without a table row are left out.
 */
#include "features/guild/activity/GangActivityList.h"

#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/QOVActivityProxy.h"

std::vector<ActivityVO*> GangActivityList() {
    std::vector<ActivityVO*> list;
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (!activities) return list;
    for (ActivityVO& vo : activities->getListActivityVO())
        if (vo.gameSystemPo && vo.gameSystemPo->tab == 1) list.push_back(&vo);
    return list;
}
