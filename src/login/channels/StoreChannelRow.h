#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// How a store channel's login message reads.
enum class ChannelLoginForm {
    FirstPart,         // "token|…": part 0 is the token
    UidAndToken,       // "uid|token"
    UserRecord,        // the aggregator's user record the callback handler built
    NameAccountToken,  // "name|account|token"
    WholeText,         // the whole text is the token
};

// One argument of a channel's payment call, in the order the channel's method takes them.
enum class ChannelPayArg {
    OrderId,
    TitleName,
    Des,
    Price,       // the row's price text as it stands
    PriceUnits,  // the price parsed and printed back as a number ("6.00" goes out as "6")
    Cents,       // the price in cents as text
    AndroidId,
    CoolpadCode,
    Signature,  // the build's signature placeholder
    AccountId,
    Ext,        // the extra text of the order answer
    StoredExt,  // the token the authentication service answered (getExt)
    One,        // the text "1"
    RoleName,   // the role's name, empty before a role is in
};

// What a channel is told of the role besides the login.
enum class ChannelRoleReport {
    None,
    SetServer,    // "setServer" with the selected server id, on role creation and on entering the game
    SetRoleData,  // "setRoleData" on entering the game
};

// What the channel authentication record carries besides the token, the channel id and the device.
enum class ChannelAuthForm {
    Token,          // the account id as iuid, where the login has one
    Account,        // iuid, uid and the channel code; the fields go to the log
    SignedAccount,  // as Account, with the account's MD5 as pwd and the login's name as accName
};

// One store channel whose adapter differs from the others only in what this row holds; the few
// with a payment or role reports of their own add just those in a class of theirs.
struct StoreChannelRow {
    const char* name;     // the adapter's name in its log lines
    const char* channel;  // the channel name it authenticates with
    const char* channelId;
    int channelKey = 0;
    const char* loginCall = "login";
    const char* logoutCall = "logout";
    // The Android method of the channel's exit dialog; none: the common exit step.
    const char* exitCall = nullptr;
    // login, logout, exit and the server report are each preceded by a log line naming the adapter.
    bool logsCalls = true;
    bool showReGm = true;
    ChannelLoginForm login = ChannelLoginForm::FirstPart;
    // An account switch holds the new login and logs the game out.
    bool switchesAccount = false;
    // logout forgets the login at once, before the channel answers.
    bool logoutForgetsLogin = false;
    ChannelAuthForm auth = ChannelAuthForm::Token;
    // The Account record's account name is the user record's name.
    bool authNamesUser = false;
    // The record's device id is "1" in place of the device's own.
    bool authDeviceIsOne = false;
    // The payment first logs its id, order id and extra text.
    bool logsPay = false;
    ChannelRoleReport roleReport = ChannelRoleReport::None;
    const char* payCall = "pay";
    // The payment's arguments; an adapter of its own pays in its own way and leaves them empty.
    std::array<ChannelPayArg, 9> pay{};
    std::size_t payArgs = 0;
};
