#include "features/items/bag/BagItemFuctionViewProxy.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "util/string/StringUtil.h"

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Calls visit(id text, count text) for each "id|count" entry of a cost text, in order; false from
// visit stops the walk.
template <class Visit>
void ForEachCost(std::string_view costs, Visit visit) {
    while (!costs.empty()) {
        const std::size_t comma = costs.find(',');
        const std::string_view entry = costs.substr(0, comma);
        const std::size_t bar = entry.find('|');
        if (bar != std::string_view::npos && !visit(Trim(entry.substr(0, bar)), Trim(entry.substr(bar + 1))))
            return;
        if (comma == std::string_view::npos) return;
        costs.remove_prefix(comma + 1);
    }
}

}  // namespace

BagItemFuctionViewProxy::BagItemFuctionViewProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

BagItemFuctionViewProxy* BagItemFuctionViewProxy::Current() {
    return host::Registered<BagItemFuctionViewProxy>();
}

void BagItemFuctionViewProxy::OpenFor(std::int32_t material) {
    if (BagItemFuctionViewProxy* compose = Current()) compose->setMaterialId(material);
    NotifyFacade(NotificationConstant::OPEN_ITEM_COMPOSE_VIEW);
}

std::vector<ComposeCost> BagItemFuctionViewProxy::Costs(const ComposePo& recipe) {
    std::vector<ComposeCost> costs;
    ForEachCost(recipe.costItem, [&costs](std::string_view id, std::string_view count) {
        const std::optional<std::int32_t> itemId = StringUtil::TryParseInt(id);
        const std::optional<std::int32_t> number = StringUtil::TryParseInt(count);
        if (itemId && number) {
            ComposeCost cost;
            cost.itemId = *itemId;
            cost.count = *number;
            cost.idText = std::string(id);
            costs.push_back(std::move(cost));
        }
        return true;
    });
    return costs;
}

bool BagItemFuctionViewProxy::CostsItem(const ComposePo& recipe, std::string_view idText) {
    bool found = false;
    ForEachCost(recipe.costItem, [&found, idText](std::string_view id, std::string_view) {
        found = id == idText;
        return !found;
    });
    return found;
}

void BagItemFuctionViewProxy::setMaterialId(std::int32_t id) {
    materialId = id;
    parseRefrenceData();
}

void BagItemFuctionViewProxy::parseRefrenceData() {
    refrenceDic.Clear();
    nameDic.Clear();
    composeDic.Clear();
    if (list.empty()) list = StaticDataManager::Instance().GetStaticData<ComposePo>();
    composeDic.Reserve(list.size());
    const std::string material = std::to_string(materialId);
    // A recipe involves the material when one of its costs is the material, as a whole id (a cost
    // of 21015 does not involve 101), or when it makes the material.
    for (const ComposePo& row : list) {
        if (row.makeItem == materialId || CostsItem(row, material)) {
            refrenceDic.TryAdd(row.type, {});
            nameDic.TryAdd(row.type, row.typeName);
        }
        composeDic.TryAdd(row.id, &row);
    }
    for (const ComposePo& row : list)
        if (RecipeMap* recipes = refrenceDic.Find(row.type)) recipes->TryAdd(row.id, &row);
}

const ComposePo* BagItemFuctionViewProxy::getComposePoById(std::int32_t id) const {
    const ComposePo* const* found = composeDic.Find(id);
    return found ? *found : nullptr;
}

std::string BagItemFuctionViewProxy::getNameByType(std::int32_t type) const {
    const std::string* name = nameDic.Find(type);
    return name ? *name : std::string();
}

void BagItemFuctionViewProxy::Compose(std::int32_t targetId) {
    if (ItemProxy* items = ItemProxy::Current()) items->SendComposeItem(materialId, targetId);
}

void BagItemFuctionViewProxy::Reset() {
    materialId = 0;
    list.clear();
    refrenceDic.Clear();
    composeDic.Clear();
    nameDic.Clear();
}
