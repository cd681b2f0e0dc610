/*
 * Runs the store channel adapters against a recording Android bridge and a local game server, and
 * compares what reaches each side. The fixture writes small recharge and guild tables, saves a
 * selected server and a role, and gathers tips. A test makes an adapter, feeds it a login value or
 * a callback message, and reads the bridge calls, auth record, notifications and logs. Call lists
 * start at marks that ClearCalls moves, so a test clears before the step it measures. Two tests at
 * the end need no fixture and cover price parsing and the channel settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <utility>

#include "../LoginWorld.h"
#include "account/UserPersistentData.h"
#include "base/text/FloatingTip.h"
#include "core/data/StaticDataManager.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewClanType.h"
#include "features/welfare/RechargeProxy.h"
#include "host/android/AndroidBridge.h"
#include "host/android/ChannelAggregator.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "login/channels/Android360SDK.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelUserInfo.h"
#include "login/channels/CoolpadSDKCallbackHandler.h"
#include "login/channels/DeviceIdentity.h"
#include "login/channels/DuoKuSDKCallbackHandler.h"
#include "login/channels/HuaweiSDK.h"
#include "login/channels/HuaweiSDKCallBackHandler.h"
#include "login/channels/JinLiSDKCallbackHandler.h"
#include "login/channels/LenovoSDK.h"
#include "login/channels/M4399SDKCallbackHandler.h"
#include "login/channels/OppoSDK.h"
#include "login/channels/OppoSDKCallbackHandler.h"
#include "login/channels/QuarnelSDK.h"
#include "login/channels/QuarnelSDKCallbackHandler.h"
#include "login/channels/QuickSDKCallbackHandler.h"
#include "login/channels/QuickSDKHandler.h"
#include "login/channels/StoreCallbackHandler.h"
#include "login/channels/StoreChannelRows.h"
#include "login/channels/StoreChannelSettings.h"
#include "login/channels/VivoSDK.h"
#include "login/channels/XiaoMiSDK.h"
#include "login/channels/XiaoMiSDKCallBackHandler.h"
#include "login/channels/YSDK.h"
#include "login/channels/YSDKCallbackHandler.h"
#include "login/channels/YSDKPayData.h"
#include "realm/login/ListService.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "support/TestFolder.h"

namespace {

using Args = std::vector<std::string>;
using Call = host::AndroidBridge::Call;

constexpr const char* kToken = "Tk9-secret-77";
// The MD5 of the uid abc in capital hex digits, expected as pwd from the adapters that fill that
// key.
constexpr const char* kMd5Abc = "900150983CD24FB0D6963F7D28E17F72";
constexpr const char* kSignature = "SIG-PLACEHOLDER-3c1";
constexpr const char* kCallbacks = "SdkCallbacks";

// The auth-info JSON with the given keys set; the thirteen keys in their order, isDebug "0" unless set.
std::string AuthJson(std::initializer_list<std::pair<const char*, std::string>> set) {
    // The tests compare the record as one text, so the order of the keys counts as much as the
    // values. A key given in the set but absent from this list is dropped without a word.
    static const char* const kKeys[] = {"iuid",        "pwd",  "accName",      "channelKey", "deviceId",
                                        "token",       "uid",  "channel_code", "ts",         "playerId",
                                        "playerLevel", "type", "isDebug"};
    std::string json = "{";
    for (const char* key : kKeys) {
        std::string value = std::string(key) == "isDebug" ? "0" : "";
        // The loop does not stop at a match, so a key given twice takes its last value.
        for (const auto& [name, v] : set)
            if (std::string(name) == key) value = v;
        if (json.size() > 1) json += ",";
        json += "\"" + std::string(key) + "\":\"" + value + "\"";
    }
    return json + "}";
}

// Bridge, settings, tables and tip display are process-wide, so SetUp gives them known values and
// TearDown puts them back; a test that changes another static must restore it itself.
class StoreChannels : public LoginWorld {
protected:
    void SetUp() override {
        LoginWorld::SetUp();
        host::AndroidBridge::ResetForTests();
        StoreChannelSettings::ResetForTests();
        StoreChannelSettings::signaturePlaceholder = host::Secret(kSignature);
        StoreChannelSettings::oppoNotifyHost = "pay.example.test";
        DeviceIdentity::SetDeviceIdForTests("dev");
        std::string pattern = (std::filesystem::temp_directory_path() / "store_channels_XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string itself, which is why the folder
        // name is taken from pattern afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The folder has to be known to the registry before WriteTables, which loads the bundle
        // back through it.
        host::BundleRegistry::SetFolder(folder);
        WriteTables();
        facade->RegisterProxy(std::make_unique<RechargeProxy>());
        FloatingTip::Install([this](const std::string& text) { tips.push_back(text); });
        UserPersistentDataVO record;
        // The same id as the entry ServerList builds, so that entry is the selected server; the
        // role reports below also print this id and name.
        record.nSelectedServerId = 3;
        record.strServerName = "逍遥谷";
        UserPersistentData::Save(record);
        RoleBaseInfoVO& role = Proxy<RoleInfoProxy>().roleBaseInfo();
        role.roleid = 2000001;
        role.setName("侠客");
        role.level = 30;
        role.clan = 1;
        role.gender = 1;
        role.power = 1234;
    }
    void TearDown() override {
        // Existing can give null, as in tests that connect to nothing; otherwise the client side
        // is aborted before the server stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        if (server) server->Stop();
        // The tip function holds this, so it is replaced before the fixture goes away.
        FloatingTip::Install({});
        StoreChannelSettings::ResetForTests();
        host::AndroidBridge::ResetForTests();
        LoginWorld::TearDown();
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        test::RemoveTree(folder);
    }

    // One row per kind of price: 6 whole, 2.10 with a trailing zero, 0.01 a single cent, empty, 0,
    // a letter, and 0.5. The ids 3 to 9 are what the tests pass to pay and getOrder, and 99 is
    // used as an id without a row. The guild table has one entry, so position 2 has a name in the
    // role report.
    void WriteTables() {
        const std::string recharge =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>"
            R"(<R id="3" price="6" titleName="60元宝" des="六十元宝" androidID="gold.6" coolpad="cp6" lenovo="ln6"/>)"
            R"(<R id="4" price="2.10" titleName="t4" des="d4" androidID="gold.2" lenovo="ln2"/>)"
            R"(<R id="5" price="0.01" titleName="t5" des="d5" androidID="gold.0" lenovo="ln0"/>)"
            R"(<R id="6" price="" titleName="t6" des="d6" androidID="p6" lenovo="ln6"/>)"
            R"(<R id="7" price="0" titleName="t7" des="d7" androidID="p7" lenovo="ln7"/>)"
            R"(<R id="8" price="x" titleName="t8" des="d8" androidID="p8" lenovo="ln8"/>)"
            R"(<R id="9" price="0.5" titleName="t9" des="d9" androidID="p9" lenovo="ln9"/>)"
            "</RECORDS>";
        const std::string guild =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>"
            R"(<R id="2" name="副帮主"/></RECORDS>)";
        host::BundleWriter writer;
        writer.Add("Config/Normal/Recharge.xml", recharge);
        writer.Add("Config/Normal/GuildPower.xml", guild);
        std::string error;
        ASSERT_TRUE(writer.Write(folder / StaticDataManager::kNormalBundle, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    }

    // The server list with the selected server at the given address.
    void ServerList(const std::string& address = "127.0.0.1") {
        realm::ListService::Server entry;
        entry.serverId = 3;
        entry.serverIp = address;
        entry.serverPort = 9;
        Proxy<HttpRequestServerListProxy>().httpRequestServerListSuccess(
            realm::ListService::ListJson({entry}));
        // serverInfoVOs stays null until the list has been taken in, so callers may use the
        // selected server once this returns.
        ASSERT_TRUE(
            FramesUntil([this] { return Proxy<HttpRequestServerListProxy>().serverInfoVOs() != nullptr; }));
    }
    // The port is read after Start and handed to Connect. The wait ends on a report of true; a
    // refused connection leaves the flag false and fails the assertion when the frames run out.
    void ConnectGameServer() {
        server = std::make_unique<realm::GameServer>();
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server->Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; })) << "no connect report";
    }
    bool Received(std::int32_t id, std::size_t count = 1) {
        return FramesUntil([&] { return server->ReceivedWithId(id).size() >= count; });
    }

    template <class T>
    T& Install() {
        // The reference is taken before the move and stays valid after it, because moving the
        // pointer leaves the object where it is. It ends when Sdk is replaced or reset, so a
        // second Install invalidates the reference from the first.
        auto owned = std::make_unique<T>();
        T& adapter = *owned;
        MwsdkGameHandler::Sdk = std::move(owned);
        return adapter;
    }
    // The bridge calls since the last ClearCalls (the receivers stay registered).
    std::vector<Call> Calls() const {
        const std::vector<Call>& all = host::AndroidBridge::Calls();
        // The minimum covers a bridge log that was reset after the mark was set: with a mark of 5
        // and 0 calls the range is empty instead of starting past the end.
        return std::vector<Call>(all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())),
                                 all.end());
    }
    void ClearCalls() {
        // The log itself is untouched. Both marks move together so that Methods looks at the same
        // step on the bridge and on the aggregator.
        mark = host::AndroidBridge::Calls().size();
        aggregatorMark = host::ChannelAggregator::Calls().size();
    }
    // The bridge's methods, then the aggregator's calls ("aggregator." and the name).
    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const Call& call : Calls()) names.push_back(call.method);
        const auto& aggregated = host::ChannelAggregator::Calls();
        for (std::size_t i = std::min(aggregatorMark, aggregated.size()); i < aggregated.size(); ++i)
            names.push_back("aggregator." + aggregated[i].name);
        return names;
    }
    // The Android side answers through the callback object.
    template <class H>
    H& Handler() {
        return host::GameObject::Create(kCallbacks).AddComponent<H>();
    }
    // Queues the message and delivers it in the same step, so the handler has run when this
    // returns and the adapter can be checked at once.
    void Send(const std::string& method, const std::string& text) {
        host::AndroidBridge::SendMessage(kCallbacks, method, text);
        host::AndroidBridge::DeliverMessages();
    }

    std::filesystem::path folder;
    std::vector<std::string> tips;
    std::unique_ptr<realm::GameServer> server;
    std::size_t mark = 0;
    std::size_t aggregatorMark = 0;
};

// Hears the Tencent account choice the adapter opens.
class ChoiceEar : public host::Mediator {
public:
    ChoiceEar() : host::Mediator("ChoiceEar") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::SHOW_YSDK_LOGIN_VIEW, NotificationConstant::HIDE_YSDK_LOGIN_VIEW};
    }
    void HandleNotification(const host::Notification& n) override { heard.push_back(n); }
    std::vector<host::Notification> heard;
};

// One row of expectations for an adapter. The rows are filled by position, so the order of the
// fields is part of the table: a field put in the middle shifts the values behind it. Fields from
// otherHandler on have defaults, so a row may stop before them, but to set a late one such as
// switches it must also write those in front of it.
struct AdapterCase {
    const char* className;
    const char* platform;  // nullptr: no platform id chooses it
    const char* handler;
    std::function<std::unique_ptr<ISDKInterface>()> make;
    std::function<bool(ISDKInterface*)> isA;
    const char* channelId;
    int channleKey;
    const char* authChannel;
    // The type depends on the adapter: a Secret, a list of two Secrets, a ChannelUserInfo or the
    // aggregator's User. A value of another type is refused, as the test for short results shows
    // with a number.
    std::any login;        // what the handler hands to onTokenVerify
    std::string authJson;  // the record after that login
    Args loginCalls;       // bridge methods of login
    Args logoutCalls;      // and of logout
    Args exitCalls;        // and of exit
    bool exitKeyDown;      // exit raises "onKeyDown"
    bool exitDialog;       // exit shows the quit dialog
    // The handler the platform id adds where it is none of the bridge's store handlers.
    std::function<bool(host::GameObject&)> otherHandler = {};
    bool holdsLogin = true;       // the login result sets the login flag
    bool tipsFailedOrder = true;  // "-1" shows the tip (an adapter that keeps every default does not)
    bool gameLogout = true;       // the channel's logout callback logs the game out
    bool switches = false;        // an account switch holds the new login and logs the game out
};

template <class T>
std::function<std::unique_ptr<ISDKInterface>()> Make() {
    return [] { return std::unique_ptr<ISDKInterface>(std::make_unique<T>()); };
}
template <class T>
std::function<bool(ISDKInterface*)> IsA() {
    // A null pointer gives false here, so an adapter that was not created fails the expectation
    // instead of crashing. A class derived from T would pass too.
    return [](ISDKInterface* p) { return dynamic_cast<T*>(p) != nullptr; };
}
template <class T>
std::function<bool(host::GameObject&)> Has() {
    return [](host::GameObject& object) { return object.GetComponent<T>() != nullptr; };
}

std::vector<AdapterCase> Cases() {
    const std::string tok = kToken;
    // The plain form of uid, bar, token. Other texts are split differently: VivoSDK and AmigoSDK
    // expect name, uid, token, while Android360SDK takes the part before the first bar as token
    // and puts nothing of the rest into the record.
    const std::string bar = "abc|" + tok;
    // For the adapters that receive a parsed user: M4399SDK puts the name into accName, JinLiSDK
    // leaves that key empty.
    ChannelUserInfo user;
    user.uid = "abc";
    user.userName = "name";
    user.token = host::Secret(tok);
    // QuickSDKHandler takes uid and channel_code in its record from the aggregator, not from this
    // user, so its row shows agg-7 and 12 where iuid is abc.
    host::ChannelAggregator::User aggregated{"abc", "name", host::Secret(tok), ""};
    // In the HuaweiSDK row the text 1|abc|name|30|token|1700000000 is split at the bars: the
    // second part becomes iuid, uid and playerId, the third accName, the fourth playerLevel, the
    // fifth token and the sixth ts. LenovoSDK has a single part and uses it as iuid, accName, uid
    // and token alike. Where deviceId is filled, it is dev from SetUp, the scripted IMEI for
    // QuarnelSDK, and 1 for LenovoSDK and AmigoSDK. HuaweiSDK logs out by calling Login, OppoSDK
    // makes no call for it, and YSDK makes none for login because it opens a choice first.
    return {
        {"QuarnelSDK",
         "quarnel",
         "QuarnelSDKCallbackHandler",
         Make<QuarnelSDK>(),
         IsA<QuarnelSDK>(),
         "anything_android",
         39,
         "quarnel",
         host::Secret("1|abc|" + tok + "|1700000000"),
         AuthJson({{"iuid", "anything_android_abc"},
                   {"pwd", kMd5Abc},
                   {"accName", "abc"},
                   {"channelKey", "anything_android"},
                   {"deviceId", "860000000000077"},
                   {"token", tok},
                   {"uid", "anything_android_abc"},
                   {"channel_code", "anything_android"},
                   {"ts", "1700000000"}}),
         {"login"},
         {"logout"},
         {},
         true,
         false,
         Has<QuarnelSDKCallbackHandler>()},
        {"QuickSDKHandler",
         "Quick_1st",
         "QuickSDKCallbackHandler",
         Make<QuickSDKHandler>(),
         IsA<QuickSDKHandler>(),
         "anything",
         12,
         "quick",
         aggregated,
         AuthJson({{"iuid", "abc"},
                   {"accName", "name"},
                   {"channelKey", "anything"},
                   {"deviceId", "dev"},
                   {"token", tok},
                   {"uid", "agg-7"},
                   {"channel_code", "12"},
                   {"type", "1"}}),
         {"aggregator.login"},
         {"aggregator.logout"},
         {},
         false,
         true,
         Has<QuickSDKCallbackHandler>(),
         true,
         true,
         true,
         true},
        {"QuarnelIOSHandler",
         nullptr,
         "QuarnelIOSCallbackHandler",
         Make<QuarnelIOSHandler>(),
         IsA<QuarnelIOSHandler>(),
         "",
         0,
         "",
         host::Secret("1|abc|" + tok + "|1700000000"),
         "",
         {},
         {},
         {},
         true,
         false,
         {},
         false,
         false,
         false},
        {"XiaoMiSDK",
         "XiaoMi",
         "XiaoMiSDKCallBackHandler",
         Make<XiaoMiSDK>(),
         IsA<XiaoMiSDK>(),
         "miGame_android",
         2157,
         "miGame",
         host::Secret(bar),
         AuthJson({{"iuid", "abc"},
                   {"pwd", kMd5Abc},
                   {"accName", "abc"},
                   {"channelKey", "miGame_android"},
                   {"deviceId", "dev"},
                   {"token", tok},
                   {"uid", "abc"},
                   {"channel_code", "miGame"}}),
         {"login"},
         {"logout"},
         {},
         true,
         false},
        {"YSDK",
         "YSDK",
         "YSDKCallbackHandler",
         Make<YSDK>(),
         IsA<YSDK>(),
         "ysdk_android",
         0,
         "ysdk",
         host::Secret(bar + "|{}"),
         AuthJson({{"iuid", "abc"},
                   {"channelKey", "ysdk_android"},
                   {"deviceId", "dev"},
                   {"token", tok},
                   {"type", "0"},
                   {"isDebug", "1"}}),
         {},
         {"logout"},
         {},
         false,
         true},
        {"HuaweiSDK",
         "Huawei",
         "HuaweiSDKCallBackHandler",
         Make<HuaweiSDK>(),
         IsA<HuaweiSDK>(),
         "huawei_android",
         0,
         "huawei",
         host::Secret("1|abc|name|30|" + tok + "|1700000000"),
         AuthJson({{"iuid", "abc"},
                   {"accName", "name"},
                   {"channelKey", "huawei_android"},
                   {"deviceId", "dev"},
                   {"token", tok},
                   {"uid", "abc"},
                   {"channel_code", "huawei"},
                   {"ts", "1700000000"},
                   {"playerId", "abc"},
                   {"playerLevel", "30"}}),
         {"Login"},
         {"Login"},
         {},
         true,
         true,
         {},
         true,
         true,
         false},
        {"OppoSDK",
         "Oppo",
         "OppoSDKCallbackHandler",
         Make<OppoSDK>(),
         IsA<OppoSDK>(),
         "oppo_android",
         0,
         "oppo",
         std::vector<host::Secret>{host::Secret(tok), host::Secret("abc")},
         AuthJson({{"iuid", "abc"},
                   {"channelKey", "oppo_android"},
                   {"deviceId", "dev"},
                   {"token", tok},
                   {"uid", "abc"},
                   {"channel_code", "oppo"}}),
         {"sdkDoLoign"},
         {},
         {"doExit"},
         true,
         false,
         {},
         true,
         true,
         false},
        {"VivoSDK",
         "Vivo",
         "VivoSDKCallback",
         Make<VivoSDK>(),
         IsA<VivoSDK>(),
         "vivo_android",
         2158,
         "vivo",
         host::Secret("name|abc|" + tok),
         AuthJson({{"iuid", "abc"},
                   {"pwd", kMd5Abc},
                   {"accName", "name"},
                   {"channelKey", "vivo_android"},
                   {"deviceId", "dev"},
                   {"token", tok},
                   {"uid", "abc"},
                   {"channel_code", "vivo"}}),
         {"login"},
         {"logout"},
         {},
         true,
         false},
        {"Android360SDK",
         "360",
         "Android360SDKCallbackHandler",
         Make<Android360SDK>(),
         IsA<Android360SDK>(),
         "game360_android",
         0,
         "game360",
         host::Secret(tok + "|more"),
         AuthJson({{"channelKey", "game360_android"}, {"deviceId", "dev"}, {"token", tok}}),
         {"doSdkLogin"},
         {"doSdkLogout", "doSdkGetUserInfoByCP"},
         {"doSdkQuit"},
         false,
         false},
        {"AligamesSDK",
         "Aligames",
         "AligamesSDKCallbackHandler",
         Make<AligamesSDK>(),
         IsA<AligamesSDK>(),
         "aligames_android",
         0,
         "aligames",
         host::Secret(tok),
         AuthJson({{"channelKey", "aligames_android"}, {"deviceId", "dev"}, {"token", tok}}),
         {"login"},
         {"logout"},
         {"requestExit"},
         false,
         false},
        {"DuoKuSDK",
         "DuoKu",
         "DuoKuSDKCallbackHandler",
         Make<DuoKuSDK>(),
         IsA<DuoKuSDK>(),
         "bDGame_android",
         0,
         "bDGame",
         host::Secret(bar),
         AuthJson({{"iuid", "abc"},
                   {"channelKey", "bDGame_android"},
                   {"deviceId", "dev"},
                   {"token", tok},
                   {"uid", "abc"},
                   {"channel_code", "bDGame"}}),
         {"login"},
         {"logout"},
         {"requestExit"},
         false,
         false,
         {},
         true,
         true,
         true,
         true},
        {"LenovoSDK",
         "Lenovo",
         "LenovoSDKCallback",
         Make<LenovoSDK>(),
         IsA<LenovoSDK>(),
         "lenovo_android",
         2160,
         "lenovo",
         host::Secret(std::string("abc")),
         AuthJson({{"iuid", "abc"},
                   {"pwd", kMd5Abc},
                   {"accName", "abc"},
                   {"channelKey", "lenovo_android"},
                   {"deviceId", "1"},
                   {"token", "abc"},
                   {"uid", "abc"},
                   {"channel_code", "lenovo"}}),
         {"login"},
         {"logout"},
         {},
         true,
         false},
        {"MZSDK",
         "MZ",
         "MZSDKCallbackHandler",
         Make<MZSDK>(),
         IsA<MZSDK>(),
         "meiZu_android",
         0,
         "meiZu",
         host::Secret(bar),
         AuthJson({{"iuid", "abc"}, {"channelKey", "meiZu_android"}, {"deviceId", "dev"}, {"token", tok}}),
         {"login"},
         {"logout"},
         {"doExit"},
         false,
         false},
        {"M4399SDK",
         "4399",
         "M4399SDKCallbackHandler",
         Make<M4399SDK>(),
         IsA<M4399SDK>(),
         "game4399_android",
         0,
         "game4399",
         user,
         AuthJson({{"iuid", "abc"},
                   {"accName", "name"},
                   {"channelKey", "game4399_android"},
                   {"deviceId", "dev"},
                   {"token", tok},
                   {"uid", "abc"},
                   {"channel_code", "game4399"}}),
         {"login"},
         {"logout"},
         {"requestExit"},
         false,
         false,
         {},
         true,
         true,
         true,
         true},
        {"CoolpadSDK",
         "Coolpad",
         "CoolpadSDKCallbackHandler",
         Make<CoolpadSDK>(),
         IsA<CoolpadSDK>(),
         "openapi_android",
         0,
         "openapi",
         host::Secret(tok),
         AuthJson({{"channelKey", "openapi_android"}, {"deviceId", "dev"}, {"token", tok}}),
         {"login"},
         {"logout"},
         {"requestExit"},
         false,
         false,
         {},
         true,
         true,
         true,
         true},
        {"JinLiSDK",
         "Jinli",
         "JinLiSDKCallbackHandler",
         Make<JinLiSDK>(),
         IsA<JinLiSDK>(),
         "amigo_android",
         0,
         "amigo",
         user,
         AuthJson({{"iuid", "abc"},
                   {"channelKey", "amigo_android"},
                   {"deviceId", "dev"},
                   {"token", tok},
                   {"uid", "abc"},
                   {"channel_code", "amigo"}}),
         {"login"},
         {"logout"},
         {"requestExit"},
         false,
         false,
         {},
         true,
         true,
         true,
         true},
        {"AmigoSDK",
         nullptr,
         "AmigoSDKCallback",
         Make<AmigoSDK>(),
         IsA<AmigoSDK>(),
         "amigo_android",
         2159,
         "amigo",
         host::Secret("name|abc|" + tok),
         AuthJson({{"iuid", "abc"},
                   {"pwd", kMd5Abc},
                   {"accName", "name"},
                   {"channelKey", "amigo_android"},
                   {"deviceId", "1"},
                   {"token", tok},
                   {"uid", "abc"},
                   {"channel_code", "amigo"}}),
         {"login"},
         {"logout"},
         {},
         true,
         false},
    };
}

// Takes each row through one session in a fixed order: choice by platform, identity, login record,
// login, logout, exit, failed order, logout callback, account switch. Later steps build on earlier
// ones; the logout callback, for example, must clear the login before the switch can show whether
// it holds a new one.
TEST_F(StoreChannels, EveryAdapterByItsPlatformWithItsIdentityLoginRecordAndCalls) {
    // StoreChannels does not reset the aggregator itself, so this test does it before and after
    // its own settings.
    host::ChannelAggregator::ResetForTests();
    host::ChannelAggregator::SetUserId("agg-7");
    host::ChannelAggregator::SetChannelType(12);
    // Only QuarnelSDK's row expects this value as deviceId; the other records must come out
    // without it.
    host::AndroidBridge::Script imei;
    imei.value = "860000000000077";
    host::AndroidBridge::SetScript("getAndroidIMEI", imei);
    const auto cases = Cases();
    ASSERT_EQ(cases.size(), 17u);
    for (const AdapterCase& c : cases) {
        SCOPED_TRACE(c.className);
        if (c.platform) {
            std::string handler;
            // Checked for its type and then dropped. The adapter used from here on comes from
            // make, which also serves the two rows without a platform.
            std::unique_ptr<ISDKInterface> chosen = MwsdkGameHandler::CreateAdapter(c.platform, &handler);
            EXPECT_TRUE(c.isA(chosen.get()));
            EXPECT_EQ(handler, c.handler);
        }
        if (c.platform) {
            host::GameObject& object = host::GameObject::Create(std::string("cb_") + c.className);
            MwsdkGameHandler::AddCallbackHandler(c.platform, object);
            if (c.otherHandler) {
                EXPECT_TRUE(c.otherHandler(object));
            } else {
                const StoreCallbackHandler* handler = object.GetComponent<StoreCallbackHandler>();
                ASSERT_NE(handler, nullptr);
                EXPECT_EQ(handler->ClassName(), c.handler);
            }
        }

        MwsdkGameHandler::Sdk = c.make();
        ISDKInterface& adapter = *MwsdkGameHandler::Sdk;
        // Only QuarnelSDK and QuickSDKHandler build their channel id from this text; the others in
        // the table answer with their own id, or an empty one, whatever is set.
        adapter.setChannel("anything");
        EXPECT_EQ(adapter.channelId(), c.channelId);
        EXPECT_EQ(adapter.channleKey(), c.channleKey);
        EXPECT_EQ(adapter.getAuthChannel(), c.authChannel);
        EXPECT_FALSE(adapter.isSDKLoginSuccess());

        adapter.onTokenVerify(c.login);
        EXPECT_EQ(adapter.isSDKLoginSuccess(), c.holdsLogin);
        EXPECT_EQ(adapter.getAuthInfo().Reveal(), c.authJson);

        ClearCalls();
        adapter.login();
        EXPECT_EQ(Methods(), c.loginCalls);
        ClearCalls();
        adapter.logout();
        EXPECT_EQ(Methods(), c.logoutCalls);
        ClearCalls();
        // Notifications and a dialog left by login or logout would otherwise be taken for the
        // result of exit.
        facade->heard.clear();
        MessageBox::Hide();
        adapter.exit();
        EXPECT_EQ(Methods(), c.exitCalls);
        EXPECT_EQ(Heard(NotificationConstant::onKeyDown), c.exitKeyDown);
        EXPECT_EQ(DialogText() == "是否确认退出游戏？", c.exitDialog);
        MessageBox::Hide();

        // The server failed to create the order: a tip, and no payment.
        ClearCalls();
        tips.clear();
        adapter.pay(3, "-1", "a#b");
        EXPECT_TRUE(Calls().empty());
        EXPECT_TRUE(Methods().empty());
        EXPECT_EQ(tips, c.tipsFailedOrder ? Args{"获取订单失败！"} : Args{});

        // The channel's logout callback, then a switch of account inside the channel's screens.
        const auto gameLogouts = [this] {
            return std::count_if(logs.begin(), logs.end(), [](const std::string& line) {
                return line.find("User登出游戏服操作") != std::string::npos;
            });
        };
        auto before = gameLogouts();
        adapter.onLogout("");
        // Two frames give work that was put off to a later frame the time to run before the log is
        // counted.
        Frame();
        Frame();
        EXPECT_FALSE(adapter.isSDKLoginSuccess());
        EXPECT_EQ(gameLogouts() - before, c.gameLogout ? 1 : 0);
        before = gameLogouts();
        // The same login value again. With switches set, the adapter holds it although onLogout
        // has just cleared the flag, and the game is logged out once; without it, neither happens.
        adapter.onSwitchAccount(c.login);
        Frame();
        Frame();
        EXPECT_EQ(adapter.isSDKLoginSuccess(), c.switches);
        EXPECT_EQ(gameLogouts() - before, c.switches ? 1 : 0);
        if (c.switches) {
            EXPECT_EQ(adapter.getAuthInfo().Reveal(), c.authJson) << "the new account is held";
        }
        MwsdkGameHandler::Sdk.reset();
    }
    host::ChannelAggregator::ResetForTests();
    for (const std::string& line : logs) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        EXPECT_EQ(line.find(kMd5Abc), std::string::npos) << line;
    }
}

TEST_F(StoreChannels, LoginResultsWithTooFewPartsAreRefused) {
    // Each value lacks something its adapter needs: a text with too few parts, such as five for
    // HuaweiSDK where six are read, a list with one entry for OppoSDK, or a value of the wrong
    // type, such as the number 42 or a Secret where M4399SDK takes a user. The adapters must
    // return without throwing and leave the login flag unset.
    const std::pair<std::function<std::unique_ptr<ISDKInterface>()>, std::any> cases[] = {
        {Make<XiaoMiSDK>(), host::Secret(std::string("abc"))},
        {Make<HuaweiSDK>(), host::Secret(std::string("1|abc|name|30|sig"))},
        {Make<YSDK>(), host::Secret(std::string("abc"))},
        {Make<OppoSDK>(), std::vector<host::Secret>{host::Secret("t")}},
        {Make<VivoSDK>(), host::Secret(std::string("name|abc"))},
        {Make<AmigoSDK>(), host::Secret(std::string("name|abc"))},
        {Make<DuoKuSDK>(), host::Secret(std::string("abc"))},
        {Make<MZSDK>(), host::Secret(std::string("abc"))},
        {Make<M4399SDK>(), host::Secret(std::string("{}"))},
        {Make<JinLiSDK>(), 42},
        {Make<LenovoSDK>(), 42},
    };
    for (const auto& [make, login] : cases) {
        std::unique_ptr<ISDKInterface> adapter = make();
        adapter->onTokenVerify(login);
        EXPECT_FALSE(adapter->isSDKLoginSuccess());
    }
}

// Each block installs a new adapter, which destroys the one before, so the references live no
// longer than their block. Text sent to the callback object passes through the handler's parsing
// into the installed adapter, whose fields are then read.
TEST_F(StoreChannels, HandlersParseTheirCallbacksIntoTheAdapter) {
    {
        OppoSDK& oppo = Install<OppoSDK>();
        Handler<OppoSDKCallbackHandler>();
        Send("onLoginSuccess", std::string(kToken) + "|ss-1");
        EXPECT_TRUE(oppo.isSDKLoginSuccess());
        EXPECT_EQ(oppo.token.Reveal(), kToken);
        EXPECT_EQ(oppo.ssoid, "ss-1");
    }
    {
        M4399SDK& m4399 = Install<M4399SDK>();
        Handler<M4399SDKCallbackHandler>();
        Send("onLoginSuccess", R"({"userId":"u1","userToken":"t1","userName":"n1","msg":"ok"})");
        ASSERT_TRUE(m4399._userInfo.has_value());
        EXPECT_EQ(m4399._userInfo->uid, "u1");
        EXPECT_EQ(m4399._userInfo->userName, "n1");
        EXPECT_EQ(m4399._userInfo->token.Reveal(), "t1");
        EXPECT_EQ(m4399._userInfo->errMsg, "ok");
        EXPECT_NE(m4399.getAuthInfo().Reveal().find(R"("iuid":"u1","pwd":"","accName":"n1")"),
                  std::string::npos);
        // The new user replaces the old one as a whole: with userName left out, the name becomes
        // empty and n1 does not survive.
        Send("onSwitchAccountSuccess", R"({"userId":"u2","userToken":"t2"})");
        EXPECT_EQ(m4399._userInfo->uid, "u2");
        EXPECT_EQ(m4399._userInfo->userName, "");
        EXPECT_TRUE(m4399.isSDKLoginSuccess()) << "a switch keeps the login for the next tap";
        EXPECT_TRUE(Heard(NotificationConstant::REQUEST_SERVERLIST) ||
                    Heard(NotificationConstant::SHOW_LOADING_GAME_DATA))
            << "the game logged out";
    }
    {
        JinLiSDK& jinli = Install<JinLiSDK>();
        Handler<JinLiSDKCallbackHandler>();
        Send("onLoginSuccess", "not json");
        EXPECT_FALSE(jinli.isSDKLoginSuccess());
        Send("onSwitchAccountSuccess", R"({"userId":"j2","userToken":"jt","userName":"ignored"})");
        ASSERT_TRUE(jinli._userInfo.has_value());
        EXPECT_EQ(jinli._userInfo->uid, "j2");
        EXPECT_EQ(jinli._userInfo->userName, "") << "the JinLi switch reads no name";
        EXPECT_TRUE(jinli.isSDKLoginSuccess());
        Send("onLogoutSuccess", "");
        EXPECT_FALSE(jinli.isSDKLoginSuccess());
        EXPECT_FALSE(jinli._userInfo.has_value());
    }
    {
        DuoKuSDK& duoku = Install<DuoKuSDK>();
        Handler<DuoKuSDKCallbackHandler>();
        Send("onLoginSuccess", "d1|dt");
        EXPECT_EQ(duoku.uid, "d1");
        Send("onPayFailed", "no money");
        EXPECT_TRUE(Logged("DuoKu Pay failedno money"));
        // No callback is sent after this call, so the uid must have been cleared by logout itself.
        duoku.logout();
        EXPECT_EQ(duoku.getAuthInfo().Reveal().find("d1"), std::string::npos)
            << "forgotten before the answer";
    }
    {
        XiaoMiSDK& xiaomi = Install<XiaoMiSDK>();
        Handler<XiaoMiSDKCallBackHandler>();
        Send("onLoginSuccess", "x1|xs");
        EXPECT_EQ(xiaomi.uid, "x1");
        Send("onLogout", "bye");
        EXPECT_EQ(xiaomi.uid, "");
        EXPECT_FALSE(xiaomi.isSDKLoginSuccess());
    }
    {
        HuaweiSDK& huawei = Install<HuaweiSDK>();
        Handler<HuaweiSDKCallBackHandler>();
        // The callback name starts with a capital O here, unlike the other login callbacks in this
        // test, and has to match exactly. The second of the six parts becomes playerId and the
        // last ts.
        Send("OnLoginSuccess", "1|p1|pn|7|sg|99");
        EXPECT_EQ(huawei.playerId, "p1");
        EXPECT_EQ(huawei.ts, "99");
        EXPECT_FALSE(huawei.canLoginout());
    }
    {
        Install<CoolpadSDK>();
        Handler<CoolpadSDKCallbackHandler>();
        Send("onPayCancel", "c");
        EXPECT_TRUE(Logged("酷派支付返回结果取消：c"));
    }
    Frame();
    EXPECT_TRUE(Logged("OPPO SDK CALL BACK START"));
    EXPECT_TRUE(Logged("m4399 call back start"));
    for (const std::string& line : logs) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

// Second half of leaving through OppoSDK: exit asks the bridge for doExit and raises onKeyDown,
// and the application ends when the channel answers with onExit.
TEST_F(StoreChannels, OppoExitEndsTheApplication) {
    Install<OppoSDK>();
    Handler<OppoSDKCallbackHandler>();
    Send("onExit", "");
    EXPECT_TRUE(engine->IsQuitting());
    EXPECT_TRUE(Logged("退出！"));
}

TEST_F(StoreChannels, PaymentArgumentsOfEachChannel) {
    Proxy<GameServerProxy>();
    // The expected call carries numbers where the adapter passes an integer and quoted text where
    // it passes a string; OppoSDK's 600 and VivoSDK's "600" are different arguments.
    struct Case {
        std::function<std::unique_ptr<ISDKInterface>()> make;
        int id;
        const char* ext;
        Call expected;
    };
    const std::string sig = kSignature;
    // Units differ by channel. Row 4 costs 2.10: OppoSDK, Android360SDK and LenovoSDK send 210
    // cents, MZSDK sends 2.1 with the trailing zero gone. Row 3 costs 6 and becomes 600 for
    // VivoSDK but stays 6 for AligamesSDK and DuoKuSDK. VivoSDK also splits the extra text a#b at
    // the number sign and passes b before a. XiaoMiSDK sends the product code and no price, and
    // CoolpadSDK its own product id from the coolpad column.
    const Case cases[] = {
        {Make<OppoSDK>(),
         3,
         "",
         {"", "doPay", {"o-1", 600, "60元宝", "六十元宝", "https://pay.example.test:7000/notify/oppo", ""}}},
        {Make<OppoSDK>(),
         4,
         "",
         {"", "doPay", {"o-1", 210, "t4", "d4", "https://pay.example.test:7000/notify/oppo", ""}}},
        {Make<OppoSDK>(),
         5,
         "",
         {"", "doPay", {"o-1", 1, "t5", "d5", "https://pay.example.test:7000/notify/oppo", ""}}},
        {Make<VivoSDK>(), 3, "a#b", {"", "pay", {"60元宝", "六十元宝", "600", "b", "a"}}},
        {Make<Android360SDK>(),
         4,
         "e",
         {"", "doSdkPay", {"gold.2", "t4", "d4", "210", sig, "o-1", "", "e", "侠客"}}},
        {Make<AligamesSDK>(), 3, "e", {"", "pay", {"60元宝", "六十元宝", "6", sig, "o-1", "", "e"}}},
        {Make<DuoKuSDK>(), 3, "", {"", "pay", {"o-1", "6", "60元宝", "六十元宝"}}},
        {Make<LenovoSDK>(), 4, "", {"", "pay", {"o-1", "ln2", "210"}}},
        {Make<MZSDK>(), 4, "e", {"", "pay", {"gold.2", "t4", "d4", "2.1", sig, "o-1", "", "e"}}},
        {Make<MZSDK>(), 3, "e", {"", "pay", {"gold.6", "60元宝", "六十元宝", "6", sig, "o-1", "", "e"}}},
        {Make<M4399SDK>(), 3, "", {"", "pay", {"o-1", "6", "60元宝"}}},
        {Make<CoolpadSDK>(), 3, "", {"", "pay", {"ext-t", "", "o-1", "cp6", "6", "1", "60元宝", "六十元宝"}}},
        {Make<JinLiSDK>(), 3, "", {"", "pay", {"o-1", "60元宝", "6"}}},
        {Make<AmigoSDK>(), 3, "", {"", "pay", {"60元宝", "六十元宝", "6", sig, "o-1"}}},
        {Make<HuaweiSDK>(), 3, "", {"", "pay", {"6", "60元宝", "六十元宝", "o-1"}}},
        {Make<XiaoMiSDK>(),
         3,
         "",
         {"", "pay", {"o-1", "gold.6", "1", "0", "1", "30", "侠客", "2000001", "逍遥谷"}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ISDKInterface> adapter = c.make();
        // CoolpadSDK is the one channel in the table that passes this stored text on; the extra
        // text given to pay is a separate value.
        adapter->setExt("ext-t");
        ClearCalls();
        adapter->pay(c.id, "o-1", c.ext);
        // Exactly one call, which also rules out a second payment. It is fatal because the next
        // line reads the first entry.
        ASSERT_EQ(Calls().size(), 1u) << c.expected.method << " " << c.id;
        EXPECT_EQ(Calls()[0], c.expected);
    }
    for (const std::string& line : logs) {
        EXPECT_EQ(line.find(kSignature), std::string::npos) << line;
        EXPECT_EQ(line.find("pay.example.test"), std::string::npos) << line;
    }
}

TEST_F(StoreChannels, PaymentsThatAreRefused) {
    // Lenovo: no price, a price of 0 and a text that is no price.
    for (int id : {6, 7, 8}) {
        // A tip tells the player, and the bridge stays silent. The price 0 in row 7 is refused
        // like the unreadable ones.
        LenovoSDK lenovo;
        ClearCalls();
        tips.clear();
        lenovo.pay(id, "o-1", "");
        EXPECT_TRUE(Calls().empty()) << id;
        EXPECT_EQ(tips, Args{"充值金额不正确"}) << id;
    }
    // Vivo: an extra text without a number sign.
    VivoSDK vivo;
    ClearCalls();
    // Without a number sign the text cannot be split into its two values, so the payment stops
    // even though the price of row 3 is good.
    vivo.pay(3, "o-1", "ab");
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Logged("参数错误！！！！ab"));
    // A price that does not parse stops Oppo, Vivo, 360 and Meizu.
    const std::function<std::unique_ptr<ISDKInterface>()> parsers[] = {Make<OppoSDK>(), Make<VivoSDK>(),
                                                                       Make<Android360SDK>(), Make<MZSDK>()};
    for (const auto& make : parsers) {
        ClearCalls();
        // The extra text a#b is well formed, so VivoSDK's refusal here comes from the price alone.
        make()->pay(8, "o-1", "a#b");
        EXPECT_TRUE(Calls().empty());
    }
    // A recharge id without a row: nothing.
    ClearCalls();
    tips.clear();
    OppoSDK().pay(99, "o-1", "");
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(tips.empty());
}

TEST_F(StoreChannels, RoleReports) {
    Android360SDK sdk360;
    sdk360.logout();
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].method, "doSdkLogout");
    const std::string clan = NewClanType::GetClanName(1).value_or("");
    // The report is one text with bars between the fields. Without a guild, its guild id is 0, the
    // guild name empty, the position 0 and the position name 无; gender 1 is written as 男. The
    // later report has 8, 天下会, 2 and 副帮主 in the same places, the last looked up in the guild
    // table, and 女 for gender 2.
    EXPECT_EQ(Calls()[1],
              (Call{"",
                    "doSdkGetUserInfoByCP",
                    {"exitServer|2000001|侠客|30|3|逍遥谷|1|" + clan + "|男|1234|1|0||0|无|0|0"}}));
    RoleBaseInfoVO& role = Proxy<RoleInfoProxy>().roleBaseInfo();
    role.gender = 2;
    role.position = 2;
    role.guildId = 8;
    role.guild = "天下会";
    ClearCalls();
    sdk360.roleUpgrade();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].Text(0),
              "levelUp|2000001|侠客|30|3|逍遥谷|1|" + clan + "|女|1234|1|8|天下会|2|副帮主|0|0");
    // A bar inside a text field would shift every field behind it.
    role.guild = "天|下";
    ClearCalls();
    sdk360.createRole();
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Logged("holds a vertical bar"));

    ClearCalls();
    OppoSDK().createRole();
    EXPECT_EQ(Calls(),
              (std::vector<Call>{{"", "sendRoleInfo", {"2000001", "侠客", 30, "2000001", "侠客", "30"}}}));
    ClearCalls();
    VivoSDK().enterGame();
    EXPECT_EQ(Calls(), (std::vector<Call>{{"", "setRoleData", {"2000001", "侠客", "30", "3", "逍遥谷"}}}));
    ClearCalls();
    M4399SDK().createRole();
    EXPECT_EQ(Calls(), (std::vector<Call>{{"", "setServer", {"3"}}}));
    ClearCalls();
    HuaweiSDK().roleUpgrade();
    EXPECT_EQ(Calls(), (std::vector<Call>{{"", "SavePlayerInfo", {"30", "侠客", "逍遥谷", ""}}}));
}

// The adapters built from the channel table: which role events reach the channel, and as what.
TEST_F(StoreChannels, TableChannelsReportTheRoleAsTheirRowSays) {
    // Role id, name, level, server id and server name, as saved in SetUp; three channels share
    // this call.
    const Call roleData{"", "setRoleData", {"2000001", "侠客", "30", "3", "逍遥谷"}};
    const Call server{"", "setServer", {"3"}};
    struct Case {
        const char* adapter;
        std::function<std::unique_ptr<ISDKInterface>()> make;
        std::vector<Call> created, entered, upgraded;
    };
    const Case cases[] = {
        {"VivoSDK", Make<VivoSDK>(), {}, {roleData}, {}},
        {"LenovoSDK", Make<LenovoSDK>(), {}, {roleData}, {}},
        {"AmigoSDK", Make<AmigoSDK>(), {}, {roleData}, {}},
        {"M4399SDK", Make<M4399SDK>(), {server}, {server}, {}},
        {"AligamesSDK", Make<AligamesSDK>(), {}, {}, {}},
        {"DuoKuSDK", Make<DuoKuSDK>(), {}, {}, {}},
        {"MZSDK", Make<MZSDK>(), {}, {}, {}},
        {"CoolpadSDK", Make<CoolpadSDK>(), {}, {}, {}},
        {"JinLiSDK", Make<JinLiSDK>(), {}, {}, {}},
    };
    // The three events run on one adapter with the mark moved in between, so a call is charged to
    // the event that made it.
    for (const Case& c : cases) {
        std::unique_ptr<ISDKInterface> adapter = c.make();
        ClearCalls();
        adapter->createRole();
        EXPECT_EQ(Calls(), c.created) << c.adapter;
        ClearCalls();
        adapter->enterGame();
        EXPECT_EQ(Calls(), c.entered) << c.adapter;
        ClearCalls();
        adapter->roleUpgrade();
        EXPECT_EQ(Calls(), c.upgraded) << c.adapter;
    }
    EXPECT_TRUE(Logged("----------M4399SDK.setServer()"));
}

TEST_F(StoreChannels, TheCommonOrderRequestSendsTheOrder) {
    // The order carries the address of the selected server, so the list has to be in place before
    // getOrder.
    ServerList();
    ConnectGameServer();
    OppoSDK oppo;
    // Runs before the valid request: once that one has arrived, a count of 1 shows that this one
    // sent nothing.
    oppo.getOrder(99);
    oppo.getOrder(3);
    ASSERT_TRUE(Received(ProtocolIn::CMD_ORDER_CREATE));
    const std::vector<realm::Bytes> orders = server->ReceivedWithId(ProtocolIn::CMD_ORDER_CREATE);
    ASSERT_EQ(orders.size(), 1u) << "no order for a recharge id without a row";
    // The fields in little-endian order: the recharge id 3 in four bytes, the length 6 and the
    // text gold.6, the number 1 in four bytes, then the length 9 and the server address. The log
    // line below names the same values.
    EXPECT_EQ(orders[0],
              realm::Payload(ProtocolIn::CMD_ORDER_CREATE,
                             {0x03, 0x00, 0x00, 0x00, 0x06, 0x00, 'g', 'o', 'l', 'd', '.', '6', 0x01, 0x00,
                              0x00, 0x00, 0x09, 0x00, '1',  '2',  '7', '.', '0', '.', '0', '.', '1'}));
    EXPECT_EQ(host::Prefs::GetString("productId"), "gold.6");
    EXPECT_TRUE(Logged("----------支付订单 id:3 code:gold.6 num:1 strURL:127.0.0.1"));
}

TEST_F(StoreChannels, TencentLoginChoosesTheAccountKindAndPaysOnlyForACreatedOrder) {
    ServerList();
    ConnectGameServer();
    YSDK& ysdk = Install<YSDK>();
    Handler<YSDKCallbackHandler>();

    auto ownedEar = std::make_unique<ChoiceEar>();
    ChoiceEar& ear = *ownedEar;
    facade->RegisterMediator(std::move(ownedEar));
    // login itself opens the account choice; the bridge is called when one of the offered actions
    // runs, so Methods below holds qqLogin and nothing else.
    ysdk.login();
    ASSERT_EQ(ear.heard.size(), 1u);
    const host::Notification* choice = &ear.heard[0];
    EXPECT_EQ(choice->Name(), NotificationConstant::SHOW_YSDK_LOGIN_VIEW);
    EXPECT_TRUE(ysdk.showSelectLoginView());
    const auto* actions = choice->BodyAs<std::vector<std::function<void()>>>();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->size(), 2u);
    (*actions)[1]();  // QQ
    EXPECT_EQ(Methods(), Args{"qqLogin"});
    const std::string answer =
        R"({"openId":"op1","accessToken":"at1","payToken":"pt1","pf":"pf1","pfKey":"pk1"})";
    Send("onLoginSuccess", answer);
    EXPECT_TRUE(ysdk.isSDKLoginSuccess());
    EXPECT_EQ(ysdk._openId, "op1");
    // For QQ the pay key is payToken, and pfKey from the answer is written as pfkey. The type 2 is
    // also what the login type preference holds.
    const std::string qqPayData = R"({"type":"2","openkey":"pt1","pf":"pf1","pfkey":"pk1","isDebug":"1"})";
    ASSERT_TRUE(YSDKPayData::Stored().has_value());
    EXPECT_EQ(YSDKPayData::Stored()->Reveal(), qqPayData);
    EXPECT_FALSE(host::Prefs::HasKey("yybdata")) << "the pay data lives in the protected store only";
    EXPECT_EQ(host::Prefs::GetString(UserProxy::YSDK_LOGIN_TYPE), "2");
    EXPECT_TRUE(Heard(NotificationConstant::REQUEST_SERVERLIST));
    EXPECT_EQ(ear.heard.back().Name(), NotificationConstant::HIDE_YSDK_LOGIN_VIEW);
    ASSERT_TRUE(Received(ProtocolIn::CMD_YSDKORDER_EXT));

    // A second login while one is held asks for no server list; WeChat's pay key is its access token.
    facade->heard.clear();
    // Called directly, past the choice view. The held login from QQ stays in force, and the stored
    // pay data and login type are replaced.
    ysdk.wxLogin();
    Send("onLoginSuccess", answer);
    EXPECT_FALSE(Heard(NotificationConstant::REQUEST_SERVERLIST));
    EXPECT_EQ(YSDKPayData::Stored()->Reveal(),
              R"({"type":"1","openkey":"at1","pf":"pf1","pfkey":"pk1","isDebug":"1"})");
    EXPECT_EQ(host::Prefs::GetString(UserProxy::YSDK_LOGIN_TYPE), "1");

    // The order carries the pay data; only the server's reply opens the payment.
    ClearCalls();
    // Sends the order and remembers the id; the payment waits for a separate call to pay with the
    // server's order id.
    ysdk.getOrder(9);
    EXPECT_EQ(ysdk.getRechargeId(), 9);
    EXPECT_TRUE(Calls().empty()) << "no payment before the order exists";
    ASSERT_TRUE(Received(ProtocolIn::CMD_ORDER_CREATE));
    const realm::Bytes order = server->ReceivedWithId(ProtocolIn::CMD_ORDER_CREATE)[0];
    const std::string orderText(order.begin(), order.end());
    // Address and pay data share one field with a bar between them, which is why an address that
    // holds a bar cannot be sent.
    EXPECT_NE(orderText.find("127.0.0.1|" + YSDKPayData::Stored()->Reveal()), std::string::npos);
    ysdk.pay(9, "-1", "");
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(tips, Args{"获取订单失败！"});
    // Prices go out in tenths: row 9 costs 0.5 and gives 5, row 3 costs 6 and gives 60.
    ysdk.pay(9, "srv-order-1", "");
    EXPECT_EQ(Calls(), (std::vector<Call>{{"", "pay", {"1", "5"}}}));
    ClearCalls();
    ysdk.pay(3, "srv-order-2", "");
    EXPECT_EQ(Calls(), (std::vector<Call>{{"", "pay", {"1", "60"}}}));

    // The logged id is 9, the one getOrder remembered; the pay call for row 3 did not change it.
    Send("onPaySuccess", "ok");
    ASSERT_TRUE(Received(ProtocolIn::CMD_YSDKORDER_PAY));
    EXPECT_TRUE(Logged("腾讯支付成功返回结果：9"));
    Send("onPayCancel", "c");
    Send("onPayFailed", "f");
    // Cancel and failure are reported with the same message, hence two of them.
    ASSERT_TRUE(Received(ProtocolIn::CMD_YSDKORDER_FAIL, 2));

    Send("onLoginTokenInvalid", "expired");
    EXPECT_FALSE(ysdk.isSDKLoginSuccess());
    EXPECT_EQ(ysdk._type, 0);
    for (const std::string& line : logs) {
        EXPECT_EQ(line.find("pt1"), std::string::npos) << line;
        EXPECT_EQ(line.find("at1"), std::string::npos) << line;
    }
}

TEST_F(StoreChannels, ATencentOrderWhoseServerAddressHoldsABarIsRefused) {
    // The bar is in the listed address only; the connection below uses the local server's own
    // address, so an order could arrive if one were sent.
    ServerList("127.0.0.1|evil");
    ConnectGameServer();
    YSDK& ysdk = Install<YSDK>();
    ysdk.getOrder(3);
    // Absence cannot be waited for, so ten frames give a wrongly sent order time to arrive.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(server->ReceivedWithId(ProtocolIn::CMD_ORDER_CREATE).empty());
    EXPECT_TRUE(Logged("holds a vertical bar"));
}

TEST_F(StoreChannels, TencentLoginFailureShowsItsReason) {
    Install<YSDK>();
    Handler<YSDKCallbackHandler>();
    Send("onLoginFailed", "用户取消");
    EXPECT_EQ(DialogTitle(), "登录失败");
    EXPECT_EQ(DialogText(), "用户取消");
}

TEST(ChannelPriceTest, ExactDecimalPrices) {
    // Cents and tenths are empty for a refused text. printed is the price written back from the
    // cents, without trailing zeros, so 2.10 returns as 2.1 and 6.00 as 6.
    struct Case {
        const char* text;
        std::optional<std::int32_t> cents;
        std::optional<std::int32_t> tenths;
        const char* printed;
    };
    // 1.05 is 105 cents and 10 tenths, since the remainder is cut off, not rounded; 0.01 therefore
    // gives 0 tenths. The highest price is 21474836.47, which is 2147483647 cents, the largest
    // signed 32-bit value, and one cent more is refused. A final point without digits is accepted,
    // but a missing whole part, a minus sign, a space, an exponent or a third decimal is not.
    const Case cases[] = {
        {"6", 600, 60, "6"},
        {"2.10", 210, 21, "2.1"},
        {"1.05", 105, 10, "1.05"},
        {"0.53", 53, 5, "0.53"},
        {"0.01", 1, 0, "0.01"},
        {"0.5", 50, 5, "0.5"},
        {"6.00", 600, 60, "6"},
        {"6.", 600, 60, "6"},
        {"21474836.47", 2147483647, 214748364, "21474836.47"},
        {"", {}, {}, ""},
        {"x", {}, {}, ""},
        {"-1", {}, {}, ""},
        {" 6", {}, {}, ""},
        {"6 ", {}, {}, ""},
        {"1.234", {}, {}, ""},
        {".5", {}, {}, ""},
        {"1e2", {}, {}, ""},
        {"21474836.48", {}, {}, ""},
        {"99999999999", {}, {}, ""},
        {"1.2.3", {}, {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChannelPrice::Cents(c.text), c.cents) << c.text;
        EXPECT_EQ(ChannelPrice::Tenths(c.text), c.tenths) << c.text;
        if (c.cents) {
            EXPECT_EQ(ChannelPrice::PrintUnits(*c.cents), c.printed) << c.text;
        }
    }
}

TEST(StoreChannelSettingsTest, NoKeyShipsInTheSource) {
    StoreChannelSettings::ResetForTests();
    EXPECT_TRUE(StoreChannelSettings::vivoAppId.empty());
    EXPECT_TRUE(StoreChannelSettings::vivoAppKey.empty());
    EXPECT_TRUE(StoreChannelSettings::gioneeAppKey.empty());
    EXPECT_TRUE(StoreChannelSettings::lenovoAppKey.empty());
    EXPECT_TRUE(StoreChannelSettings::signaturePlaceholder.empty());
    // Without a host the address is empty, not a URL with a gap in it.
    EXPECT_EQ(StoreChannelSettings::OppoNotifyAddress(), "");
    StoreChannelSettings::oppoNotifyHost = "h.test";
    EXPECT_EQ(StoreChannelSettings::OppoNotifyAddress(), "https://h.test:7000/notify/oppo");
    // The settings are static and no fixture cleans up here, so the test host is removed by hand.
    StoreChannelSettings::ResetForTests();
}

}  // namespace
