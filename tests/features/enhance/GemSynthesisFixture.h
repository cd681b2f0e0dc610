#pragma once

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/gems/GemTables.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/CommerceViewProxy.h"
#include "host/scene/GameObject.h"
#include "login/RoleTablesFixture.h"
#include "role/ResourcePointProxy.h"
#include "ui/tips/PopTips.h"

namespace gem_synthesis_test {

using N = NotificationConstant;

// Gem item id of a kind (1 to 4) and a level (1 to 15).
constexpr std::int32_t Gem(std::int32_t kind, std::int32_t level) {
    return 600000 + (kind - 1) * 100 + level;
}
// The chain recipe of a kind that makes the level (2 to 15).
constexpr std::int32_t Recipe(std::int32_t kind, std::int32_t level) { return (kind - 1) * 100 + level - 1; }
// The chamber row selling the gem of a kind and a level (1 to 3).
constexpr std::int32_t Goods(std::int32_t kind, std::int32_t level) { return 1000 + (kind - 1) * 10 + level; }

constexpr std::int32_t kSpecialGem = 600099;
constexpr std::int32_t kStone = 105401;
constexpr std::int32_t kCopper = 100002;

inline std::string R(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
}

// The gem items of four kinds and levels 1 to 15, a second red level-1 gem that only a recipe with
// a second material takes, the stone and the copper.
inline std::string GemItems() {
    std::string rows;
    for (int kind = 1; kind <= 4; ++kind)
        for (int level = 1; level <= 15; ++level)
            rows += "<R id=\"" + std::to_string(Gem(kind, level)) + "\" name=\"" + std::to_string(level) +
                    "级宝石" + std::to_string(kind) +
                    "\" type=\"1\" subType=\"17\" packTab=\"3\" max=\"999\" quality=\"" +
                    std::to_string(level % 5 + 1) + "\" icon=\"gem_" + std::to_string(kind) +
                    "\" gemType=\"" + std::to_string(kind) + "\" gemLv=\"" + std::to_string(level) + "\"/>";
    rows +=
        R"(<R id="600099" name="精炼红宝石" type="1" subType="17" packTab="3" max="999" gemType="1" gemLv="1"/>)";
    rows +=
        R"(<R id="105401" name="强化石" type="1" subType="0" packTab="3" max="999" gemType="0" gemLv="0"/>)";
    rows +=
        R"(<R id="100002" name="铜钱" type="3" subType="1" icon="item_100002" max="1" gemType="0" gemLv="0"/>)";
    return R(rows);
}

// Chains of count 3 for every kind, levels 1 to 15; recipe 101 names its second material "null";
// recipe 401 takes three special gems and two stones.
inline std::string GemRecipes() {
    std::string rows;
    for (int kind = 1; kind <= 4; ++kind)
        for (int level = 2; level <= 15; ++level)
            rows += "<R id=\"" + std::to_string(Recipe(kind, level)) + "\" type=\"" + std::to_string(kind) +
                    "\" makeItem=\"" + std::to_string(Gem(kind, level)) + "\" gemItem=\"" +
                    std::to_string(Gem(kind, level - 1)) + "|3\" costItem=\"" +
                    (Recipe(kind, level) == 101 ? "null" : "") + "\" chance=\"100\"/>";
    rows += R"(<R id="401" type="1" makeItem="600002" gemItem="600099|3" costItem="105401|2" chance="80"/>)";
    return R(rows);
}

inline std::string Worths() {
    std::string worths = "1";
    std::int64_t worth = 1;
    for (int level = 2; level <= 15; ++level) worths += "|" + std::to_string(worth *= 3);
    return worths;
}

// Gem goods of levels 1 to 3 for every kind, a limit of 10 and a price of 100 per level.
inline std::string GemGoods() {
    std::string rows;
    for (int kind = 1; kind <= 4; ++kind)
        for (int level = 1; level <= 3; ++level)
            rows += "<R id=\"" + std::to_string(Goods(kind, level)) + "\" type=\"2\" tab=\"" +
                    std::to_string(kind) + "\" itemId=\"" + std::to_string(Gem(kind, level)) +
                    "\" resourceType=\"100002\" price=\"" + std::to_string(100 * level) +
                    "\" oneTimeMaxNum=\"99\" limitType=\"1\" limitNum=\"10\"/>";
    return R(rows);
}

// A facade with the item, gem, chamber and currency models, the given mediators, and an ear for the
// gem requests and the prompts the tabs raise.
class GemSynthesisTest : public login_test::RoleTablesTest {
protected:
    void UseTables(const std::map<std::string, std::string>& own = {}) {
        std::map<std::string, std::string> tables = {
            {"NewItem", GemItems()},
            {"GemCompose", GemRecipes()},
            {"SystemParam",
             R("<R id=\"13\" param=\"1|2|3|4|1|2|3|4\"/><R id=\"19\" param=\"" + Worths() + "\"/>")},
            {"CommerceShop", GemGoods()},
        };
        for (const auto& [name, text] : own) tables[name] = text;
        Tables({"NewItem", "GemCompose", "SystemParam", "CommerceShop"}, tables);
        GemTables::ResetForTests();
    }

    void Build(login_test::ScreensFacade::Maker mediators) {
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<GemProxy>());
                f.RegisterProxy(std::make_unique<CommerceViewProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
            },
            std::move(mediators),
            {N::SEND_SYNTHESISGEM, N::SEND_QUICKSYNTHESISGEM, N::SEND_REMOVEGEM, N::SHOW_GET_WAY_VIEW,
             N::OPEN_PE_SILVER, N::CHOOSEGEMTYPEANDLEVEL, N::CHOOSEGEMSYNTHESIS_OPEN, N::START_DO_NOVICE});
        Items().bagNum = 100;
    }

    ItemProxy& Items() { return *facade->RetrieveProxy<ItemProxy>(); }
    GemProxy& Gems() { return *facade->RetrieveProxy<GemProxy>(); }

    void Hold(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->index = ++bagCell_;
        item->itemId = itemId;
        item->num = num;
        // As the item decoder does: the kind of item from the table.
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
            item->subType = row->subType;
        Items().UpateItem({item});
    }
    void Copper(std::int32_t amount) {
        facade->RetrieveProxy<ResourcePointProxy>()->SetNumById(kCopper, amount, amount);
    }
    // The chamber's record of a goods row: bought so far and current price.
    void Bought(std::int32_t row, std::int32_t bought, std::int32_t price) {
        CommerceData data;
        data.id = row;
        data.m_iPrice = price;
        data.m_iBuyNum = bought;
        facade->RetrieveProxy<CommerceViewProxy>()->OnPriceList({{row, data}});
    }

    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    template <class T>
    const T* Last(const std::string& name) const {
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == name) return std::any_cast<T>(&it->body);
        return nullptr;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // A bare tab screen of the type, as the window would hand it over.
    template <class V>
    V& Screen(const std::string& name) {
        host::GameObject& object = host::GameObject::Create(name);
        V& view = object.AddComponent<V>();
        view.DeclareWidgets();
        return view;
    }

private:
    std::int32_t bagCell_ = 0;
};

}  // namespace gem_synthesis_test
