#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/enhance/workshop/EquipMakePo.h"
#include "host/mvc/Proxy.h"

// The making recipes indexed by career and recipe level, built once per process; and the making
// request.
class MakeViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MakeViewProxy";
    using ItemPair = std::pair<std::int32_t, std::int32_t>;

    MakeViewProxy();
    static MakeViewProxy* Current();

    // Walks the table in order once: each row joins the list of its career and level.
    void Init();
    // The recipes of a career and level, in table order; none when the index lacks either.
    const std::vector<const EquipMakePo*>* Recipes(std::int32_t career, std::int32_t level) const;
    // 7020: make the recipe, advanced (1) or plain (0).
    static void SendMake(std::int32_t recipeId, std::int32_t advanced);

    // (item id, count) pairs of a cost text; empty entries are skipped, a malformed one too.
    static std::vector<ItemPair> Pairs(const std::string& text);
    // The item ids of a results text: the number before each entry's "|".
    static std::vector<std::int32_t> AwardIds(const std::string& text);

    std::map<std::int32_t, std::map<std::int32_t, std::vector<const EquipMakePo*>>> Dic_Clan_Lv_List;
    bool m_BInit = true;

    // The recipe index outlives a logout: it is the table's.
    void Reset() override {}
};
