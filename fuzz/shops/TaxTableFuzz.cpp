// The market's table texts and keypad: the tax brackets (SystemParam 37) and the cell price
// (SystemParam 36) from any text, then the tax of any income, and a run of keypad keys on a
// quantity bounded by any stock. Input: the bracket text, a newline, the cell text, a newline,
// then raw bytes: an int64 income, an int32 stock and the keys, one byte each.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "features/shops/market/StallKeypad.h"
#include "features/shops/market/StallTaxTable.h"
#include "features/shops/market/StallTipMediator.h"
#include "fuzz/InputLines.h"
#include "util/string/StringUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = InputLines(data, size, 3);
    const StallTaxTable table = StallTaxTable::Parse(parts[0]);
    std::size_t at = 0;
    const auto income = ReadRaw<std::int64_t>(parts[2], at);
    const std::int32_t tax = table.getTax(income);
    // The base tax is always there; a table without brackets adds nothing.
    if (table.brackets().empty() && tax != StallTaxTable::kBaseTax) std::abort();
    for (std::size_t i = 0; i < table.brackets().size(); ++i)
        for (std::size_t j = i + 1; j < table.brackets().size(); ++j)
            if (table.brackets()[i].first == table.brackets()[j].first) std::abort();

    const StallTipMediator::CellPrice cell = StallTipMediator::ParseCellParam(parts[1]);
    // The number is the text's, or 0 when the text is no number.
    if (StringUtil::TryParseInt(cell.priceText).value_or(0) != cell.price) std::abort();

    const auto stock = ReadRaw<std::int32_t>(parts[2], at);
    StallKeypad keypad(stock);
    std::int32_t quantity = 1;
    for (; at < parts[2].size(); ++at) {
        keypad.Press(static_cast<std::uint8_t>(parts[2][at]) % 16, quantity);
        // Never below one; never above a stock of one or more.
        if (quantity < 1 || (stock >= 1 && quantity > stock)) std::abort();
    }
    return 0;
}
