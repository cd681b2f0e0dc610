#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The market's tax brackets: income thresholds and the rate in percentage points each adds to the
// base tax of 10, in the order the table's text gives them ("0|0,5000|5,20000|10"). A repeated
// threshold takes the later rate in its first place; a piece that is not two integers is skipped.
class StallTaxTable {
public:
    static constexpr std::int32_t kParam = 37;
    static constexpr std::int32_t kBaseTax = 10;

    // Reads the table's text; never throws.
    static StallTaxTable Parse(std::string_view text);
    // The brackets of SystemParam 37 as the tables hold it; none without the row.
    static StallTaxTable FromTables();

    // The tax in percent for a total income: the base plus the rate of the last bracket, in the
    // table's order, whose threshold is not above the income.
    std::int32_t getTax(std::int64_t totalIncome) const;

    const std::vector<std::pair<std::int32_t, std::int32_t>>& brackets() const { return brackets_; }

private:
    std::vector<std::pair<std::int32_t, std::int32_t>> brackets_;
};
