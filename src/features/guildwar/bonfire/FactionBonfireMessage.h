#pragma once

#include <cstdint>
#include <string>

class ByteArray;
class CommandManager;
class FactionBonfireProxy;

namespace Message {

namespace bonfire {
struct BonFireDataRecord;
struct BonFireStateRecord;
struct DiceNumbersRecord;
struct DiceRankRecord;
struct DrinkRecord;
struct DrinkRateRecord;
}  // namespace bonfire

// The bonfire party's messages: each reads its record and hands it to the bonfire model, or shows
// the tip it carries.
class FactionBonfireMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void GetBonFireData(ByteArray& msg);        // 22107
    static void GetBonFireState(ByteArray& msg);       // 22100
    static void GetDiceNumbers(ByteArray& msg);        // 22101
    static void GetDiceBank(ByteArray& msg);           // 22102
    static void BonFireDrink(ByteArray& msg);          // 22103
    static void BonFireSomebodyDrink(ByteArray& msg);  // 22104

    static void OnBonFireData(const bonfire::BonFireDataRecord& record);
    static void OnBonFireState(const bonfire::BonFireStateRecord& record);
    static void OnDiceNumbers(const bonfire::DiceNumbersRecord& record);
    static void OnDiceBank(const bonfire::DiceRankRecord& record);
    static void OnDrink(const bonfire::DrinkRecord& record);
    static void OnSomebodyDrink(const bonfire::DrinkRateRecord& record);

    // The bonus of a drink broadcast: the rate over 100 as the shortest number, 155 as "1.55",
    // 1500 as "15".
    static std::string RateText(std::int32_t rate);

private:
    // The model of the current facade (each login's facade, each test's, has its own).
    static FactionBonfireProxy* Proxy();
};

}  // namespace Message
