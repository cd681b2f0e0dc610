#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The market's sales tax by income bracket, as the tuning parameter 37 lists it: pairs of an
// income threshold and the extra rate in percentage points ("0|0,5000|5,20000|10"), kept in the
// parameter's order. Every sale pays the base rate on top.
class StallTaxTable {
public:
    static constexpr std::int32_t kParam = 37;
    static constexpr std::int32_t kBaseRate = 10;

    // Reads the pairs; a repeated threshold takes the later rate in its first place. A piece that
    // is not two numbers is logged and left out.
    static StallTaxTable Parse(std::string_view text);
    // The table of the static data's parameter 37; empty (logged) when the row is missing.
    static StallTaxTable FromStaticData();

    // The rate in percent a seller of this total income pays: the base rate plus the rate of the
    // last bracket, in the table's order, whose threshold the income reaches.
    std::int32_t getTax(std::int32_t income) const;

    const std::vector<std::pair<std::int32_t, std::int32_t>>& Brackets() const { return brackets_; }
    bool Empty() const { return brackets_.empty(); }

private:
    std::vector<std::pair<std::int32_t, std::int32_t>> brackets_;
};
