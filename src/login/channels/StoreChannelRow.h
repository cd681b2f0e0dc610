#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// How a store channel's login message reads.
enum class ChannelLoginForm {
    FirstPart,    // "token|…": part 0 is the token
    UidAndToken,  // "uid|token"
    UserRecord,   // the aggregator's user record the callback handler built
};

// One argument of a channel's payment call, in the order the channel's method takes them.
enum class ChannelPayArg {
    OrderId,
    TitleName,
    Des,
    Price,       // the row's price text as it stands
    PriceUnits,  // the price parsed and printed back as a number ("6.00" goes out as "6")
    AndroidId,
    CoolpadCode,
    Signature,  // the build's signature placeholder
    AccountId,
    Ext,        // the extra text of the order answer
    StoredExt,  // the token the authentication service answered (getExt)
    One,        // the text "1"
};

// What a channel is told of the role besides the login.
enum class ChannelRoleReport {
    None,
    SetServer,  // "setServer" with the selected server id, on role creation and on entering the game
};

// One store channel whose adapter differs from the others only in what this row holds.
struct StoreChannelRow {
    const char* name;     // the adapter's name in its log lines
    const char* channel;  // the channel name it authenticates with
    const char* channelId;
    const char* exitCall;  // the Android method of the channel's exit dialog
    bool showReGm = true;
    ChannelLoginForm login = ChannelLoginForm::FirstPart;
    // An account switch holds the new login and logs the game out.
    bool switchesAccount = false;
    // logout forgets the login at once, before the channel answers.
    bool logoutForgetsLogin = false;
    // The auth record names the account (uid and channel code) and its fields go to the log.
    bool authNamesAccount = false;
    // The auth record's account name is the user record's name.
    bool authNamesUser = false;
    // The payment first logs its id, order id and extra text.
    bool logsPay = false;
    ChannelRoleReport roleReport = ChannelRoleReport::None;
    std::array<ChannelPayArg, 8> pay{};
    std::size_t payArgs = 0;
};
