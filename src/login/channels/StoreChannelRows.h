#pragma once

#include "login/channels/StoreChannelRow.h"
#include "login/channels/StoreChannelSDK.h"

// The store channels whose adapters are one adapter and a row each.
namespace StoreChannelRows {

using enum ChannelLoginForm;
using enum ChannelPayArg;
using ChannelAuth = ChannelAuthForm;

// The Aligames store (UC). Login: the token in the first part.
inline constexpr StoreChannelRow AligamesSDK{
    .name = "AligamesSDK",
    .channel = "aligames",
    .channelId = "aligames_android",
    .exitCall = "requestExit",
    .showReGm = false,
    .login = FirstPart,
    .logsPay = true,
    .pay = {TitleName, Des, Price, Signature, OrderId, AccountId, Ext},
    .payArgs = 7,
};

// Baidu DuoKu's store. Login and account switch: "uid|token".
inline constexpr StoreChannelRow DuoKuSDK{
    .name = "DuoKuSDK",
    .channel = "bDGame",
    .channelId = "bDGame_android",
    .exitCall = "requestExit",
    .login = UidAndToken,
    .switchesAccount = true,
    .logoutForgetsLogin = true,
    .auth = ChannelAuth::Account,
    .pay = {OrderId, Price, TitleName, Des},
    .payArgs = 4,
};

// Meizu's store. Login: "iuid|token".
inline constexpr StoreChannelRow MZSDK{
    .name = "MZSDK",
    .channel = "meiZu",
    .channelId = "meiZu_android",
    .exitCall = "doExit",
    .login = UidAndToken,
    .logsPay = true,
    .pay = {AndroidId, TitleName, Des, PriceUnits, Signature, OrderId, AccountId, Ext},
    .payArgs = 8,
};

// 4399's store. Login and account switch: the aggregator's user record; the selected server is
// reported on role creation and on entering the game.
inline constexpr StoreChannelRow M4399SDK{
    .name = "M4399SDK",
    .channel = "game4399",
    .channelId = "game4399_android",
    .exitCall = "requestExit",
    .login = UserRecord,
    .switchesAccount = true,
    .auth = ChannelAuth::Account,
    .authNamesUser = true,
    .roleReport = ChannelRoleReport::SetServer,
    .pay = {OrderId, Price, TitleName},
    .payArgs = 3,
};

// Coolpad's store. Login and account switch: the token in the first part. Its payment passes the
// token the authentication service answered.
inline constexpr StoreChannelRow CoolpadSDK{
    .name = "CoolpadSDK",
    .channel = "openapi",
    .channelId = "openapi_android",
    .exitCall = "requestExit",
    .login = FirstPart,
    .switchesAccount = true,
    .pay = {StoredExt, AccountId, OrderId, CoolpadCode, Price, One, TitleName, Des},
    .payArgs = 8,
};

// Gionee's store (JinLi). Login and account switch: the aggregator's user record.
inline constexpr StoreChannelRow JinLiSDK{
    .name = "JinLiSDK",
    .channel = "amigo",
    .channelId = "amigo_android",
    .exitCall = "requestExit",
    .login = UserRecord,
    .switchesAccount = true,
    .auth = ChannelAuth::Account,
    .pay = {OrderId, TitleName, Price},
    .payArgs = 3,
};

// 360's store. Login: the token in the first part. Its role reports are its own (Android360SDK).
inline constexpr StoreChannelRow Android360SDK{
    .name = "Android360SDK",
    .channel = "game360",
    .channelId = "game360_android",
    .loginCall = "doSdkLogin",
    .logoutCall = "doSdkLogout",
    .exitCall = "doSdkQuit",
    .login = FirstPart,
    .logsPay = true,
    .payCall = "doSdkPay",
    .pay = {AndroidId, TitleName, Des, Cents, Signature, OrderId, AccountId, Ext, RoleName},
    .payArgs = 9,
};

// Vivo's store. Login: "userName|openId|authToken". Its payment reads the order answer's extra
// text (VivoSDK).
inline constexpr StoreChannelRow VivoSDK{
    .name = "VivoSDK",
    .channel = "vivo",
    .channelId = "vivo_android",
    .channelKey = 2158,
    .logsCalls = false,
    .login = NameAccountToken,
    .auth = ChannelAuth::SignedAccount,
    .roleReport = ChannelRoleReport::SetRoleData,
};

// Lenovo's store. Login: the whole text is the token, which is also the account and its name. Its
// payment refuses an amount of nothing with a tip (LenovoSDK).
inline constexpr StoreChannelRow LenovoSDK{
    .name = "LenovoSDK",
    .channel = "lenovo",
    .channelId = "lenovo_android",
    .channelKey = 2160,
    .logsCalls = false,
    .login = WholeText,
    .auth = ChannelAuth::SignedAccount,
    .authDeviceIsOne = true,
    .roleReport = ChannelRoleReport::SetRoleData,
};

// The second Gionee (Amigo) adapter, complete beside JinLiSDK; no platform id chooses it. Login:
// "playerId|userId|amigoToken".
inline constexpr StoreChannelRow AmigoSDK{
    .name = "AmigoSDK",
    .channel = "amigo",
    .channelId = "amigo_android",
    .channelKey = 2159,
    .logsCalls = false,
    .login = NameAccountToken,
    .auth = ChannelAuth::SignedAccount,
    .authDeviceIsOne = true,
    .roleReport = ChannelRoleReport::SetRoleData,
    .pay = {TitleName, Des, Price, Signature, OrderId},
    .payArgs = 5,
};

}  // namespace StoreChannelRows

using AligamesSDK = StoreChannelSDK<StoreChannelRows::AligamesSDK>;
using DuoKuSDK = StoreChannelSDK<StoreChannelRows::DuoKuSDK>;
using MZSDK = StoreChannelSDK<StoreChannelRows::MZSDK>;
using M4399SDK = StoreChannelSDK<StoreChannelRows::M4399SDK>;
using CoolpadSDK = StoreChannelSDK<StoreChannelRows::CoolpadSDK>;
using JinLiSDK = StoreChannelSDK<StoreChannelRows::JinLiSDK>;
using AmigoSDK = StoreChannelSDK<StoreChannelRows::AmigoSDK>;

// Built once, in StoreChannelSDK.cpp.
extern template class StoreChannelSDK<StoreChannelRows::AligamesSDK>;
extern template class StoreChannelSDK<StoreChannelRows::DuoKuSDK>;
extern template class StoreChannelSDK<StoreChannelRows::MZSDK>;
extern template class StoreChannelSDK<StoreChannelRows::M4399SDK>;
extern template class StoreChannelSDK<StoreChannelRows::CoolpadSDK>;
extern template class StoreChannelSDK<StoreChannelRows::JinLiSDK>;
extern template class StoreChannelSDK<StoreChannelRows::VivoSDK>;
extern template class StoreChannelSDK<StoreChannelRows::LenovoSDK>;
extern template class StoreChannelSDK<StoreChannelRows::AmigoSDK>;
extern template class StoreChannelSDK<StoreChannelRows::Android360SDK>;
