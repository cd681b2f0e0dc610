/*
 * Holds the island map's model and works out its prices and tokens from the SystemParam table.
 * ParamEntry reads one number of a row, and the price and token methods build on it, so a gap in
 * the table reaches them as 0.
 */
#include "features/companions/island/KnightIslandProxy.h"

#include <algorithm>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/util/Util_ZAD.h"
#include "util/string/StringUtil.h"

namespace {

// Entry i of a SystemParam row, "|" separated; 0 when the row, the entry or its number is missing
// (a configuration fault the island screens then show as a free search or no token).
std::int32_t ParamEntry(std::int32_t id, std::size_t i) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row) return 0;
    const std::vector<std::string> entries = StringUtil::Split(row->param, '|');
    if (i >= entries.size()) return 0;
    return StringUtil::TryParseInt(entries[i]).value_or(0);
}

}  // namespace

KnightIslandProxy::KnightIslandProxy() : host::Proxy(NAME) {}

KnightIslandProxy* KnightIslandProxy::Current() { return host::Registered<KnightIslandProxy>(); }

const std::vector<std::vector<std::int32_t>>& KnightIslandProxy::List_Point() {
    if (!points_) {
        points_.emplace();
        for (const std::string& group : StringUtil::Split(PointsString, '|')) {
            // The list is added before its numbers are read, so a group's position stays the
            // number of its point. "1;4;9" comes first and becomes {1, 4, 9} for point 0.
            std::vector<std::int32_t>& next = points_->emplace_back();
            for (const std::string& piece : StringUtil::Split(group, ';'))
                if (const auto point = StringUtil::TryParseInt(piece)) next.push_back(*point);
        }
    }
    return *points_;
}

std::int32_t KnightIslandProxy::CostMoney() const {
    // The sum is done in 64 bits so that a large count cannot overflow before the cap applies.
    // With 10, 5 and 50, three searches give 25 and twenty give 50.
    const std::int64_t base = ParamEntry(183, 0);
    const std::int64_t step = ParamEntry(183, 1);
    const std::int64_t cap = ParamEntry(183, 2);
    return static_cast<std::int32_t>(std::min(cap, base + step * RandomCount));
}

std::int32_t KnightIslandProxy::GetItemID(std::int32_t i) {
    // A negative index would become a huge one in the unsigned cast, so it is answered first.
    return i < 0 ? 0 : ParamEntry(182, static_cast<std::size_t>(i));
}

std::int32_t KnightIslandProxy::GetMoney(std::int32_t i) {
    const std::int32_t item = GetItemID(i);
    return item == 0 ? 0 : Util_ZAD::GetItemNumByItemID(item);
}
