/*
 * Builds the lookup tables for gem synthesis from static data on first use and answers queries
 * from them. Recipes are indexed by id and by material and grouped into one chain per kind, while
 * two system parameters give the kinds of the slots and the worth of each level in level-1 gems. A
 * check then compares these sources with each other; the first broken rule is recorded and logged,
 * yet building goes on and the lookups still answer. Lookups return null, 0, or an empty list for
 * unknown keys, and the arithmetic stops at the int64 limits instead of wrapping.
 */
#include "features/enhance/gems/GemTables.h"

#include <charconv>
#include <limits>
#include <memory>

#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/log/Log.h"

namespace {

// Row ids in SystemParamPo. The messages in Build and Check spell these numbers out, so they must
// change along with the constants.
constexpr std::int32_t kSlotKindsParam = 13;
constexpr std::int32_t kWorthParam = 19;

// A local static is constructed at the first call, so it is ready even when another file's static
// initializer asks for it.
std::unique_ptr<GemTables>& Built() {
    static std::unique_ptr<GemTables> tables;
    return tables;
}

// Exists only for its initializer, which files the reset function before any test runs.
[[maybe_unused]] const bool kGemTablesResetFiled = TestReset::File(&GemTables::ResetForTests);

// The "|" list of a parameter (empty when the row is missing); `whole` turns false when an entry
// is no number.
std::vector<std::int64_t> Numbers(std::int32_t id, bool& whole) {
    whole = true;
    std::vector<std::int64_t> values;
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row || row->param.empty()) return values;
    const std::string& text = row->param;
    std::size_t start = 0;
    // The test is <= so that an empty last entry is still seen: "1|2|" yields 1, 2, 0 and turns
    // `whole` false.
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::size_t end = bar == std::string::npos ? text.size() : bar;
        std::int64_t value = 0;
        const auto [at, error] = std::from_chars(text.data() + start, text.data() + end, value);
        // Both tests are needed: "x" fails to parse, while "12x" parses as 12 but stops short of
        // the end.
        if (error != std::errc{} || at != text.data() + end) whole = false;
        // A bad entry is stored as well, so the entries after it keep their positions, which stand
        // for slots or levels.
        values.push_back(value);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return values;
}

// Shared empty results: lookups return references, so a miss needs an object that outlives the
// call.
const std::vector<const GemComposePo*> kNoChain;
const std::vector<CommerceShopPo> kNoGoods;

}  // namespace

const GemTables& GemTables::Get() {
    std::unique_ptr<GemTables>& tables = Built();
    if (!tables) {
        tables = std::make_unique<GemTables>();
        tables->Build();
    }
    return *tables;
}

// Destroys the tables, so references and pointers obtained from them earlier become invalid; the
// next Get builds anew.
void GemTables::ResetForTests() { Built().reset(); }

void GemTables::Build() {
    StaticDataManager& data = StaticDataManager::Instance();
    // Must be complete before the indexing below: the maps keep positions in this list and the
    // chains keep pointers to its elements, so it must not grow or be reordered later.
    recipes_ = data.GetStaticData<GemComposePo>();
    for (std::size_t i = 0; i < recipes_.size(); ++i) {
        const GemComposePo& recipe = recipes_[i];
        byId_.emplace(recipe.id, i);
        // The emplace is part of the condition. For a repeated material it changes nothing, so the
        // earlier recipe stays and is the one named first in the message.
        if (const std::int32_t material = recipe.GemItemId(); !byMaterial_.emplace(material, i).second)
            Refuse("gem " + std::to_string(material) + " is the first material of recipes " +
                   std::to_string(recipes_[byMaterial_[material]].id) + " and " + std::to_string(recipe.id));
    }
    for (const GemComposePo& recipe : recipes_) {
        bool known = false;
        for (const GemComposePo* first : firstOfKinds_) known = known || first->type == recipe.type;
        if (!known) firstOfKinds_.push_back(&recipe);
        // Recipes with a cost item stay out of the chains but can still be found by id and
        // material.
        if (!recipe.HasCostItem()) chains_[recipe.type].push_back(&recipe);
    }
    bool whole = true;
    for (std::int64_t kind : Numbers(kSlotKindsParam, whole))
        slotKinds_.push_back(static_cast<std::int32_t>(kind));
    // Tested right after each read, because Numbers sets the flag back to true when it starts.
    if (!whole) Refuse("parameter 13 holds an entry that is no number");
    worths_ = Numbers(kWorthParam, whole);
    if (!whole) Refuse("parameter 19 holds an entry that is no number");
    for (const CommerceShopPo& row : data.GetStaticData<CommerceShopPo>())
        if (row.type == kGemGoodsType) goods_[row.tab].push_back(row);
    Check();
}

// Runs last in Build, as it compares all the tables. It does not stop at a failure, so later steps
// must cope with data already refused.
void GemTables::Check() {
    if (slotKinds_.size() < static_cast<std::size_t>(kSlots))
        Refuse("parameter 13 names " + std::to_string(slotKinds_.size()) + " slots, not 8");
    std::size_t length = 0;
    for (std::int32_t kind = 1; kind <= kKinds; ++kind) {
        const std::vector<const GemComposePo*>& chain = Chain(kind);
        if (chain.empty()) {
            Refuse("gem kind " + std::to_string(kind) + " has no chain");
            continue;
        }
        // The first chain found sets the length that the others must match.
        if (length == 0) length = chain.size();
        if (chain.size() != length)
            Refuse("the chain of gem kind " + std::to_string(kind) + " has " + std::to_string(chain.size()) +
                   " recipes, another " + std::to_string(length));
        // Strictly rising ids are what lets NeedGemCount pick the lower steps of a chain by
        // comparing ids.
        for (std::size_t k = 1; k < chain.size(); ++k)
            if (chain[k]->id <= chain[k - 1]->id)
                Refuse("the chain of gem kind " + std::to_string(kind) + " does not ascend at recipe " +
                       std::to_string(chain[k]->id));
    }
    if (worths_.empty() || worths_.front() != 1) Refuse("parameter 19 does not make level 1 worth 1");
    for (std::int64_t worth : worths_)
        if (worth <= 0 || worth > std::numeric_limits<std::int32_t>::max())
            Refuse("parameter 19 holds a worth that is not a positive int32");
    // A chain of n recipes starts at level 1 and reaches level n + 1, so it needs n + 1 worths;
    // extra ones are accepted.
    if (worths_.size() < length + 1)
        Refuse("parameter 19 names " + std::to_string(worths_.size()) + " levels, the chains reach " +
               std::to_string(length + 1));
    // Level k + 2 is made by the k-th chain recipe: its worth is the one below times that count.
    for (const auto& [kind, chain] : chains_) {
        if (kind < 1 || kind > kKinds) continue;
        // With recipes taking 3 and then 4 gems, the worths must begin 1, 3, 12. The second bound
        // matters because a list that is too short was only reported above.
        for (std::size_t k = 0; k < chain.size() && k + 1 < worths_.size(); ++k)
            if (worths_[k + 1] != Times(worths_[k], chain[k]->GemItemCount())) {
                Refuse("parameter 19 gives level " + std::to_string(k + 2) + " a worth of " +
                       std::to_string(worths_[k + 1]) + ", recipe " + std::to_string(chain[k]->id) +
                       " another");
                break;
            }
    }
}

void GemTables::Refuse(std::string why) {
    // Keeps the first reason only, so one fault that breaks several rules is logged once.
    if (!problem_.empty()) return;
    problem_ = std::move(why);
    host::Log::Error("gems: the synthesis tables break their rules (" + problem_ + "); no gem plan is made");
}

const GemComposePo* GemTables::ById(std::int32_t id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &recipes_[it->second];
}

const GemComposePo* GemTables::ByMaterial(std::int32_t gemItemId) const {
    const auto it = byMaterial_.find(gemItemId);
    return it == byMaterial_.end() ? nullptr : &recipes_[it->second];
}

const std::vector<const GemComposePo*>& GemTables::Chain(std::int32_t kind) const {
    const auto it = chains_.find(kind);
    return it == chains_.end() ? kNoChain : it->second;
}

// Multiplies the gem counts of the chain up to and including this recipe: if the first two steps
// take 3 and 4, the second needs 12 level-1 gems. A type without a chain gives 1.
std::int64_t GemTables::NeedGemCount(const GemComposePo& recipe) const {
    std::int64_t need = 1;
    for (const GemComposePo* step : Chain(recipe.type))
        if (step->id <= recipe.id) need = Times(need, step->GemItemCount());
    return need;
}

// Positions count from 0 here; 0 is returned outside the list, which is no valid kind since kinds
// start at 1.
std::int32_t GemTables::SlotKind(std::int32_t position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= slotKinds_.size()) return 0;
    return slotKinds_[static_cast<std::size_t>(position)];
}

// Levels count from 1, so level 1 reads the first entry. A level outside the list is worth 0,
// which a caller must rule out before dividing.
std::int64_t GemTables::Worth(std::int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > worths_.size()) return 0;
    return worths_[static_cast<std::size_t>(level) - 1];
}

const std::vector<CommerceShopPo>& GemTables::Goods(std::int32_t kind) const {
    const auto it = goods_.find(kind);
    return it == goods_.end() ? kNoGoods : it->second;
}

std::int64_t GemTables::Times(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflow means neither factor is 0, so comparing their signs is enough to pick the limit.
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max();
}

std::int64_t GemTables::Plus(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both terms have the same sign, so the sign of b alone decides the
    // limit.
    return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}
