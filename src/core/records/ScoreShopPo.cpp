/*
 * Ties XML field names to the members of the score shop record and reads a table text into a list
 * of such records.
 */
#include "core/records/ScoreShopPo.h"

#include "core/records/XmlParse.h"

const DataFields<ScoreShopPo>& ScoreShopPo::Fields() {
    // Built on the first call and shared afterwards. A column added to the header needs its own
    // pair here.
    static const DataFields<ScoreShopPo> fields{
        {"itemId", &ScoreShopPo::itemId},
        {"shopName", &ScoreShopPo::shopName},
        {"tab", &ScoreShopPo::tab},
        {"resourceType", &ScoreShopPo::resourceType},
        {"price", &ScoreShopPo::price},
        {"oneTimeMaxNum", &ScoreShopPo::oneTimeMaxNum},
        {"needTotalValue", &ScoreShopPo::needTotalValue},
        {"limitType", &ScoreShopPo::limitType},
        {"limitNum", &ScoreShopPo::limitNum},
        {"careerId", &ScoreShopPo::careerId},
    };
    return fields;
}

std::vector<ScoreShopPo> ScoreShopPo::XmlParse(const std::string& text) {
    return XmlParseRecords<ScoreShopPo>(text);
}
