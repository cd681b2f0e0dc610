#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/items/bag/InsertionMap.h"
#include "features/items/model/ComposePo.h"
#include "host/mvc/Proxy.h"

// One material of a recipe: the item id as the table writes it, and the count needed.
struct ComposeCost {
    std::string idText;
    std::int32_t itemId = 0;
    std::int32_t count = 0;
};

// The compose window's model: the material it was opened for and the recipes that involve it,
// by recipe type, with every recipe of the table by id and the name of each listed type. Callers
// open the window through `OpenFor`, which sets the material first.
class BagItemFuctionViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "BagItemFuctionViewProxy";
    using RecipeMap = InsertionMap<std::int32_t, const ComposePo*>;

    BagItemFuctionViewProxy();

    // The proxy of the current facade; nullptr without one.
    static BagItemFuctionViewProxy* Current();
    // The compose window opened on the material: the model is told it before the window reads it.
    static void OpenFor(std::int32_t material);

    std::int32_t materialId = 0;
    // The recipe table as last fetched; fetched again whenever it is empty.
    std::vector<ComposePo> list;
    // The types that involve the material, in the table order of their first such recipe, each
    // with every recipe of its type in table order.
    InsertionMap<std::int32_t, RecipeMap> refrenceDic;
    // Every recipe of the table by id; the first row of a repeated id wins.
    RecipeMap composeDic;
    InsertionMap<std::int32_t, std::string> nameDic;

    // Stores the material and rebuilds the maps at once.
    void setMaterialId(std::int32_t id);
    const ComposePo* getComposePoById(std::int32_t id) const;
    // The type's display name; empty for a type not listed.
    std::string getNameByType(std::int32_t type) const;
    const InsertionMap<std::int32_t, RecipeMap>& getRefrenceMap() const { return refrenceDic; }
    // Asks the server to compose the recipe from the material (7065).
    void Compose(std::int32_t targetId);

    // The materials of a recipe in table order; entries that are no "id|count" pair are left out.
    static std::vector<ComposeCost> Costs(const ComposePo& recipe);
    // Whether one of the recipe's materials is the item, compared as whole ids.
    static bool CostsItem(const ComposePo& recipe, std::string_view idText);

    void Reset() override;

private:
    void parseRefrenceData();
};
