// The market's tax brackets and cell price read from their table texts, and the keypad's rule for
// a quantity bounded by a stock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/shops/market/StallKeypad.h"
#include "features/shops/market/StallTaxTable.h"
#include "features/shops/market/StallTipMediator.h"

namespace {

TEST(StallTaxTableTest, TheLastBracketNotAboveTheIncomeInTheTablesOrderAddsItsRate) {
    const struct {
        const char* text;
        std::int64_t income;
        std::int32_t tax;
    } cases[] = {
        {"0|0,5000|5,20000|10", 0, 10},
        {"0|0,5000|5,20000|10", 4999, 10},
        {"0|0,5000|5,20000|10", 5000, 15},  // a threshold exactly reached takes its rate
        {"0|0,5000|5,20000|10", 20000, 20},
        {"0|0,5000|5,20000|10", 5000000000, 20},  // an income beyond 32 bits
        {"0|0,5000|5,20000|10", -1, 10},
        // The order of the text, not of the thresholds: the later 0 wins over 5000.
        {"5000|5,0|0", 6000, 10},
        // A repeated threshold takes the later rate in its first place.
        {"0|0,5000|5,0|3", 0, 13},
        {"0|0,5000|5,0|3", 5000, 15},
        // Pieces that are not two integers are skipped.
        {"a|b,5000|x,100|2|3,,7000|8", 100, 10},
        {"a|b,5000|x,100|2|3,,7000|8", 7000, 18},
        {"", 100000, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StallTaxTable::Parse(c.text).getTax(c.income), c.tax) << c.text << " at " << c.income;
    EXPECT_EQ(StallTaxTable::Parse("0|0,5000|5,0|3").brackets(),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 3}, {5000, 5}}));
}

TEST(StallTaxTableTest, TheCellPriceIsTheSecondPieceAsWrittenAndAsANumber) {
    const struct {
        const char* text;
        std::int32_t itemId;
        const char* priceText;
        std::int32_t price;
    } cases[] = {
        {"100004|100|4", 100004, "100", 100},
        {"200011|500", 200011, "500", 500},
        {"200011", 200011, "0", 0},
        {"x|y|4", 0, "y", 0},
        {"", 0, "0", 0},
    };
    for (const auto& c : cases) {
        const StallTipMediator::CellPrice cell = StallTipMediator::ParseCellParam(c.text);
        EXPECT_EQ(cell.itemId, c.itemId) << c.text;
        EXPECT_EQ(cell.priceText, c.priceText) << c.text;
        EXPECT_EQ(cell.price, c.price) << c.text;
    }
}

TEST(StallKeypadTest, DigitsStopAtTheStockBackDropsADigitAndTheQuantityNeverReadsBelowOne) {
    const struct {
        std::int32_t stock;
        std::vector<std::int32_t> keys;
        std::vector<std::int32_t> quantities;
        std::vector<bool> stopped;
    } cases[] = {
        {60, {7, 5, 3}, {7, 60, 60}, {false, true, true}},
        {60, {0, 4}, {1, 4}, {false, false}},
        {60, {1, 2, 10, 10, 10}, {1, 12, 1, 1, 1}, {false, false, false, false, false}},
        {1, {5}, {1}, {true}},
        {0, {3, 11, 12}, {1, 1, 1}, {true, false, false}},
        {2147483647,
         {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9},
         {9, 99, 999, 9999, 99999, 999999, 9999999, 99999999, 999999999, 2147483647, 2147483647},
         {false, false, false, false, false, false, false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        StallKeypad keypad(c.stock);
        std::int32_t quantity = 1;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_TRUE(keypad.Press(c.keys[i], quantity));
            EXPECT_EQ(quantity, c.quantities[i]) << "stock " << c.stock << " key " << i;
            EXPECT_EQ(keypad.stopped(), c.stopped[i]) << "stock " << c.stock << " key " << i;
        }
    }
    StallKeypad keypad(9);
    std::int32_t quantity = 4;
    EXPECT_FALSE(keypad.Press(13, quantity));
    EXPECT_FALSE(keypad.Press(-1, quantity));
    EXPECT_EQ(quantity, 4);
}

}  // namespace
