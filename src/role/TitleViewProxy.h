#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "role/TitleVo.h"

struct TitelPo;

// The local role's owned titles and the record id of the worn one, as the server last told.
// Requests change nothing here: the worn title changes only with the server's answer.
class TitleViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "TitleViewProxy";

    TitleViewProxy();

    std::vector<TitleVo> titles;
    // 0, or a record id that is not owned, means none is worn.
    std::int32_t nowTitleID = 0;

    void putTitles(std::vector<TitleVo> list) { titles = std::move(list); }
    // At most one record per record id: an owned copy goes and the new one ends the list.
    void putTitle(TitleVo vo);
    void delTitle(std::int32_t id);
    void checkIn();

    const TitleVo* getTitleVoByID(std::int32_t id) const;
    const TitleVo* GetTitleVoByTitleID(std::int32_t titleID) const;
    std::vector<TitleVo> getTitleDataListByQuality(std::int32_t quality) const;
    // The rows of the owned titles in list order; an owned title without a row is left out.
    std::vector<const TitelPo*> GetHasTitles() const;
    // Every row of that tab, owned or not, in table order; a row whose tab is not a number is in
    // no tab.
    std::vector<const TitelPo*> GetTitlesByTabID(std::int32_t id) const;
    std::int64_t CalcPowers() const;
    // Whether some owned title is still new: the role panel's title button lights its red point.
    bool HasNewTitles() const;

    void RequestLoadTitle(std::int32_t id);
    void RequestUnloadTitle(std::int32_t id);
    void RequestCheckInTitles();

    // The worn id stays until the next title message.
    void Reset() override { titles.clear(); }
};
