/*
 * Groups the static cities table by province and sends the personal page's traffic: one
 * notification that opens it and one request that carries its edits. The map is built on the first
 * opening and then kept until Reset, so the page can read it as soon as the notification arrives.
 * The player's record is not stored here but taken from CircleProxy at each opening.
 */
#include "features/circle/personal/PersonalInfoViewProxy.h"

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/TypedRequest.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/personal/CitysPo.h"
#include "features/circle/service/CircleProxy.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"

PersonalInfoViewProxy::PersonalInfoViewProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

PersonalInfoViewProxy* PersonalInfoViewProxy::Current() { return host::Registered<PersonalInfoViewProxy>(); }

// Goes back to no map, not to an empty one, because CreateMapping tests only whether a map exists;
// the next call then builds it afresh.
void PersonalInfoViewProxy::Reset() { m_cityDic.reset(); }

void PersonalInfoViewProxy::CreateMapping() {
    if (m_cityDic) return;
    CityDic map;
    for (const CitysPo& row : StaticDataManager::Instance().GetStaticData<CitysPo>()) {
        // A linear search keeps provinces in first-seen order, which a sorted or hashed map would
        // lose. Rows (A, x), (B, y), (A, z) give A with x and z, then B with y.
        auto it = std::find_if(map.begin(), map.end(),
                               [&](const auto& entry) { return entry.first == row.province; });
        if (it == map.end()) it = map.insert(map.end(), {row.province, {}});
        it->second.push_back(row.city);
    }
    m_cityDic = std::move(map);
}

// The result points into the map passed in, so it must not be used after that map is changed,
// reset or destroyed.
const std::vector<std::string>* PersonalInfoViewProxy::CitiesOf(const CityDic& map,
                                                                const std::string& province) {
    for (const auto& [name, cities] : map)
        if (name == province) return &cities;
    return nullptr;
}

void PersonalInfoViewProxy::SendToLoadPerInfo() {
    CreateMapping();
    CircleProxy* circle = host::Registered<CircleProxy>();
    if (!circle) {
        host::Log::Warning("personal info: no circle model; the page does not open");
        return;
    }
    NotifyFacade(NotificationConstant::SHOW_PERINFO_VIEW, circle->personalInfoVo);
}

bool PersonalInfoViewProxy::SendToUpdatePerInfo(const std::string& info, const std::string& thanks) {
    return SendTyped(NetMgr::Instance(), ProtocolIn::CMD_FRIEND_ZONE_CHANGE_INFO,
                     wire::Fields(Message::PersonalInfoChangeRequest{info, thanks}));
}
