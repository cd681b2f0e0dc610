#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// The escort's messages: each reads its record and hands it to the escort model.
class CashCarrierMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void onInitCashCarrierResponse(ByteArray& msg);     // 29020
    static void onUpgradeCashCarrierResponse(ByteArray& msg);  // 29021
    static void onRunCashCarrierResponse(ByteArray& msg);      // 29022
    static void onFindCashCarrierResponse(ByteArray& msg);     // 29023
    static void onBroadCast(ByteArray& msg);                   // 29024
    static void onSuccess(ByteArray& msg);                     // 29025
    static void onChangeName(ByteArray& msg);                  // 29026
};

}  // namespace Message
