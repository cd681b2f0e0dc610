#include "features/enhance/gems/GemComposePo.h"

#include <charconv>

#include "util/string/StringUtil.h"

namespace {

// A whole decimal number, or 0: the table's texts come from outside.
std::int32_t Number(const std::vector<std::string>& parts, std::size_t at) {
    if (at >= parts.size()) return 0;
    const std::string& text = parts[at];
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void GemComposePo::Load() {
    gemItemArr = StringUtil::Split(gemItem, '|', StringUtil::SplitEmpty::NoneForEmptyText);
    costItemArr = StringUtil::Split(costItem, '|', StringUtil::SplitEmpty::NoneForEmptyText);
}

bool GemComposePo::HasCostItem() const { return !costItem.empty() && costItem != "null"; }

std::int32_t GemComposePo::GemItemId() const { return Number(gemItemArr, 0); }
std::int32_t GemComposePo::GemItemCount() const { return Number(gemItemArr, 1); }
std::int32_t GemComposePo::CostItemId() const { return HasCostItem() ? Number(costItemArr, 0) : 0; }
std::int32_t GemComposePo::CostItemCount() const { return HasCostItem() ? Number(costItemArr, 1) : 0; }
