#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/enhance/gems/GemComposePo.h"
#include "features/shops/CommerceShopPo.h"

// The static data every gem-combining screen shares, built from the tables on first use and kept
// for the process: the recipe lookups, the gem kind of each equipment slot (parameter 13), the
// worth of each gem level in level-1 gems (parameter 19) and the chamber's gem goods.
//
// The screens plan with these figures, so the rules they rely on are checked once, when the
// lookups are built: every kind 1 to 4 has a chain and all chains are as long; chain ids ascend;
// no gem is the first material of two recipes; parameter 13 names eight slots; the worths are
// positive and within int32, name every level the chains reach, level 1 is worth 1 and each level is
// worth the one below times its chain recipe's count. A table that breaks one is logged once and `Sound()` is
// false: the screens then plan nothing.
class GemTables {
public:
    static constexpr std::int32_t kKinds = 4;
    static constexpr std::int32_t kSlots = 8;
    static constexpr std::int32_t kGemGoodsType = 2;

    static const GemTables& Get();
    // Forgets the lookups, so that the next Get reads the tables again.
    static void ResetForTests();

    bool Sound() const { return problem_.empty(); }
    // Why the tables cannot be planned with; empty when they can.
    const std::string& Problem() const { return problem_; }

    // Every recipe, in table order.
    const std::vector<GemComposePo>& Recipes() const { return recipes_; }
    const GemComposePo* ById(std::int32_t id) const;
    // The recipe whose first material is the gem; nullptr for none.
    const GemComposePo* ByMaterial(std::int32_t gemItemId) const;
    // The first recipe of each kind in table order, the kinds in the order they first occur.
    const std::vector<const GemComposePo*>& FirstOfKinds() const { return firstOfKinds_; }
    // The recipes of a kind without a second material, in table order (empty for another kind).
    const std::vector<const GemComposePo*>& Chain(std::int32_t kind) const;
    const std::map<std::int32_t, std::vector<const GemComposePo*>>& Chains() const { return chains_; }
    // The level-1 gems a recipe's product takes: the product of the counts of its kind's chain
    // recipes up to and including it (1 when there is none).
    std::int64_t NeedGemCount(const GemComposePo& recipe) const;

    // Slot position 0 to 7 to the kind it takes; 0 where parameter 13 says nothing.
    std::int32_t SlotKind(std::int32_t position) const;
    const std::vector<std::int32_t>& SlotKinds() const { return slotKinds_; }
    // The worth of a gem of the level in level-1 gems; 0 for a level parameter 19 does not name.
    std::int64_t Worth(std::int32_t level) const;
    const std::vector<std::int64_t>& Worths() const { return worths_; }

    // The gem goods of a kind (rows of type 2 whose tab is the kind), in table order.
    const std::vector<CommerceShopPo>& Goods(std::int32_t kind) const;

    // Level-1 counts over a bag and a shop held at the widest figure instead of overflowing: the
    // counts and limits come from the server.
    static std::int64_t Times(std::int64_t a, std::int64_t b);
    static std::int64_t Plus(std::int64_t a, std::int64_t b);

private:
    void Build();
    void Check();
    void Refuse(std::string why);

    std::vector<GemComposePo> recipes_;
    std::map<std::int32_t, std::size_t> byId_;
    std::map<std::int32_t, std::size_t> byMaterial_;
    std::vector<const GemComposePo*> firstOfKinds_;
    std::map<std::int32_t, std::vector<const GemComposePo*>> chains_;
    std::vector<std::int32_t> slotKinds_;
    std::vector<std::int64_t> worths_;
    std::map<std::int32_t, std::vector<CommerceShopPo>> goods_;
    std::string problem_;
};
