/*
 * Keeps the local role's titles in one flat list, searched from front to back, and joins them to
 * the static title table through TitleVo::GetPO. Changes to the list and requests to the server
 * are separate paths: a request only sends its command and leaves the list alone. The lookups that
 * return a TitleVo pointer point into the vector, so such a pointer must not be held across a
 * change to the list.
 */
#include "role/TitleViewProxy.h"

#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "role/TitelPo.h"
#include "util/string/StringUtil.h"

TitleViewProxy::TitleViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

void TitleViewProxy::putTitle(TitleVo vo) {
    // The old copy goes first, which keeps record ids unique; vo is moved from only after its id
    // was read.
    delTitle(vo.id);
    titles.push_back(std::move(vo));
}

void TitleViewProxy::delTitle(std::int32_t id) {
    // Runs from the back so that an erase shifts only elements already visited, and removes each
    // record with this id.
    for (auto i = titles.size(); i-- > 0;)
        if (titles[i].id == id) titles.erase(titles.begin() + static_cast<std::ptrdiff_t>(i));
}

void TitleViewProxy::checkIn() {
    for (TitleVo& vo : titles) vo.checkNew = 0;
}

const TitleVo* TitleViewProxy::getTitleVoByID(std::int32_t id) const {
    for (const TitleVo& vo : titles)
        if (vo.id == id) return &vo;
    return nullptr;
}

// Searches by table row, not by record id; if several records share a titleId, the earliest in the
// list is returned.
const TitleVo* TitleViewProxy::GetTitleVoByTitleID(std::int32_t titleID) const {
    for (const TitleVo& vo : titles)
        if (vo.titleId == titleID) return &vo;
    return nullptr;
}

std::vector<TitleVo> TitleViewProxy::getTitleDataListByQuality(std::int32_t quality) const {
    std::vector<TitleVo> list;
    for (const TitleVo& vo : titles)
        if (vo.quality == quality) list.push_back(vo);
    return list;
}

std::vector<const TitelPo*> TitleViewProxy::GetHasTitles() const {
    std::vector<const TitelPo*> rows;
    for (const TitleVo& vo : titles)
        if (const TitelPo* row = vo.GetPO()) rows.push_back(row);
    return rows;
}

std::vector<const TitelPo*> TitleViewProxy::GetTitlesByTabID(std::int32_t id) const {
    std::vector<const TitelPo*> rows;
    for (const TitelPo& row : StaticDataManager::Instance().GetStaticData<TitelPo>()) {
        if (StringUtil::TryParseInt(row.tab) == id) rows.push_back(&row);
    }
    return rows;
}

// Summed in 64 bits, like the power of each title; an empty list gives 0.
std::int64_t TitleViewProxy::CalcPowers() const {
    std::int64_t sum = 0;
    for (const TitleVo& vo : titles) sum += vo.power;
    return sum;
}

bool TitleViewProxy::HasNewTitles() const {
    for (const TitleVo& vo : titles)
        if (vo.checkNew > 0) return true;
    return false;
}

void TitleViewProxy::RequestLoadTitle(std::int32_t id) {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_ROLE_TITLE_LOAD).WriteInt(id));
}

void TitleViewProxy::RequestUnloadTitle(std::int32_t id) {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_ROLE_TITLE_UNLOAD).WriteInt(id));
}

void TitleViewProxy::RequestCheckInTitles() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_ROLE_TITLE_CHECK_IN));
}
