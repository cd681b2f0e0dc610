/*
 * Starts the game's channel layer from the package's version.txt and then loads the main scene.
 * The coroutine begun by Start() reads the file, checks its fields, fills the build settings, and
 * uses the platform field to create the adapter and its callback handler from one table. The
 * adapter is shared through Sdk, which the callback handlers and the login code read. An unknown
 * platform leaves Sdk null and the scene still loads, but an unusable file stops the start before
 * that.
 */
#include "login/flow/MwsdkGameHandler.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

#include "assets/AssetBundleManager.h"
#include "assets/patch/PatchFiles.h"
#include "base/log/DebugUtil.h"
#include "core/records/BuildingConfig.h"
#include "host/analytics/Analytics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/channels/AligamesSDKCallbackHandler.h"
#include "login/channels/Android360SDK.h"
#include "login/channels/Android360SDKCallbackHandler.h"
#include "login/channels/CoolpadSDKCallbackHandler.h"
#include "login/channels/DuoKuSDKCallbackHandler.h"
#include "login/channels/HuaweiSDK.h"
#include "login/channels/HuaweiSDKCallBackHandler.h"
#include "login/channels/JinLiSDKCallbackHandler.h"
#include "login/channels/LenovoSDK.h"
#include "login/channels/LenovoSDKCallback.h"
#include "login/channels/M4399SDKCallbackHandler.h"
#include "login/channels/MZSDKCallbackHandler.h"
#include "login/channels/OppoSDK.h"
#include "login/channels/OppoSDKCallbackHandler.h"
#include "login/channels/QuarnelSDK.h"
#include "login/channels/QuarnelSDKCallbackHandler.h"
#include "login/channels/QuickSDKCallbackHandler.h"
#include "login/channels/QuickSDKHandler.h"
#include "login/channels/StoreChannelRows.h"
#include "login/channels/TalkingDataUtil.h"
#include "login/channels/VivoSDK.h"
#include "login/channels/VivoSDKCallback.h"
#include "login/channels/XiaoMiSDK.h"
#include "login/channels/XiaoMiSDKCallBackHandler.h"
#include "login/channels/YSDK.h"
#include "login/channels/YSDKCallbackHandler.h"
#include "util/string/StringUtil.h"

namespace {

using MakeAdapter = std::unique_ptr<ISDKInterface> (*)();
using AddHandler = void (*)(host::GameObject&);

// Gives each adapter class a plain function of the same signature, so the constant table can hold
// its address.
template <class Adapter>
std::unique_ptr<ISDKInterface> Make() {
    return std::make_unique<Adapter>();
}
// The same for handler classes: attaches a new component of the given type to the object.
template <class Handler>
void Add(host::GameObject& object) {
    object.AddComponent<Handler>();
}

// One platform's entry, tying together its adapter and the handler that receives its SDK's
// answers. Both functions must belong to the same channel, since the handler passes its answers to
// whatever adapter is in Sdk.
struct AdapterRow {
    std::string_view platform;
    std::string_view adapter;
    // True where one adapter class serves several platform ids and has to be told which one it is
    // running as.
    bool setChannel;
    // The name reported to callers of CreateAdapter(); it has to match the class that addHandler
    // attaches.
    std::string_view callbackHandler;
    MakeAdapter make;
    AddHandler addHandler;
};

// Platform id to adapter, compared whole and case-sensitively, top to bottom.
// clang-format off
constexpr std::array<AdapterRow, 19> kAdapters{{
    {"quarnel", "QuarnelSDK", true, "QuarnelSDKCallbackHandler", &Make<QuarnelSDK>, &Add<QuarnelSDKCallbackHandler>},
    {"haoyou_quarn", "QuarnelSDK", true, "QuarnelSDKCallbackHandler", &Make<QuarnelSDK>, &Add<QuarnelSDKCallbackHandler>},
    {"taptap_quarn", "QuarnelSDK", true, "QuarnelSDKCallbackHandler", &Make<QuarnelSDK>, &Add<QuarnelSDKCallbackHandler>},
    {"union_quarn", "QuarnelSDK", true, "QuarnelSDKCallbackHandler", &Make<QuarnelSDK>, &Add<QuarnelSDKCallbackHandler>},
    {"Quick_1st", "QuickSDKHandler", true, "QuickSDKCallbackHandler", &Make<QuickSDKHandler>, &Add<QuickSDKCallbackHandler>},
    {"Quick_2nd", "QuickSDKHandler", true, "QuickSDKCallbackHandler", &Make<QuickSDKHandler>, &Add<QuickSDKCallbackHandler>},
    {"Oppo", "OppoSDK", false, "OppoSDKCallbackHandler", &Make<OppoSDK>, &Add<OppoSDKCallbackHandler>},
    {"Huawei", "HuaweiSDK", false, "HuaweiSDKCallBackHandler", &Make<HuaweiSDK>, &Add<HuaweiSDKCallBackHandler>},
    {"YSDK", "YSDK", false, "YSDKCallbackHandler", &Make<YSDK>, &Add<YSDKCallbackHandler>},
    {"XiaoMi", "XiaoMiSDK", false, "XiaoMiSDKCallBackHandler", &Make<XiaoMiSDK>, &Add<XiaoMiSDKCallBackHandler>},
    {"DuoKu", "DuoKuSDK", false, "DuoKuSDKCallbackHandler", &Make<DuoKuSDK>, &Add<DuoKuSDKCallbackHandler>},
    {"Vivo", "VivoSDK", false, "VivoSDKCallback", &Make<VivoSDK>, &Add<VivoSDKCallback>},
    {"Aligames", "AligamesSDK", false, "AligamesSDKCallbackHandler", &Make<AligamesSDK>, &Add<AligamesSDKCallbackHandler>},
    {"360", "Android360SDK", false, "Android360SDKCallbackHandler", &Make<Android360SDK>, &Add<Android360SDKCallbackHandler>},
    {"Lenovo", "LenovoSDK", false, "LenovoSDKCallback", &Make<LenovoSDK>, &Add<LenovoSDKCallback>},
    {"MZ", "MZSDK", false, "MZSDKCallbackHandler", &Make<MZSDK>, &Add<MZSDKCallbackHandler>},
    {"4399", "M4399SDK", false, "M4399SDKCallbackHandler", &Make<M4399SDK>, &Add<M4399SDKCallbackHandler>},
    {"Coolpad", "CoolpadSDK", false, "CoolpadSDKCallbackHandler", &Make<CoolpadSDK>, &Add<CoolpadSDKCallbackHandler>},
    {"Jinli", "JinLiSDK", false, "JinLiSDKCallbackHandler", &Make<JinLiSDK>, &Add<JinLiSDKCallbackHandler>},
}};
// clang-format on

}  // namespace

// initSDK() reads up to index 7, so eight fields are the least it can work with; seven are
// refused, and so are eight whose third is not an integer.
bool MwsdkGameHandler::UsableVersionFields(const std::vector<std::string>& fields) {
    return fields.size() >= 8 && StringUtil::TryParseInt(fields[2]).has_value();
}

void MwsdkGameHandler::ResetForTests() {
    Sdk.reset();
    installTrackingAppKey.clear();
}

// Packs up to three parts into one comparable number: "1.2.3" gives 1002003 and "1.2" gives
// 1002000. A part that is not a number counts as 0, so "1.x.3" gives 1000003. The order holds only
// while the second and third parts stay between 0 and 999, as "1.1000.0" equals "2.0.0".
int MwsdkGameHandler::getVersionCodeByVersionName(const std::string& version) {
    const std::vector<std::string> parts = StringUtil::Split(version, '.');
    int value[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) value[i] = StringUtil::TryParseInt(parts[i]).value_or(0);
    return value[0] * 1000000 + value[1] * 1000 + value[2];
}

// Returns a new adapter owned by the caller, or nullptr for an unknown platform. The
// callbackHandler argument may be null, and it is left untouched when no row matches.
std::unique_ptr<ISDKInterface> MwsdkGameHandler::CreateAdapter(const std::string& platform,
                                                               std::string* callbackHandler) {
    for (const AdapterRow& row : kAdapters) {
        if (row.platform != platform) continue;
        std::unique_ptr<ISDKInterface> adapter = row.make();
        // For "Quick_2nd" this tells the shared QuickSDKHandler its platform id before anyone else
        // can use it.
        if (row.setChannel) adapter->setChannel(platform);
        if (callbackHandler) *callbackHandler = std::string(row.callbackHandler);
        return adapter;
    }
    return nullptr;
}

// Searches the same table by the same rule as CreateAdapter(), so both pick the same row. An
// unknown platform adds nothing.
void MwsdkGameHandler::AddCallbackHandler(const std::string& platform, host::GameObject& object) {
    for (const AdapterRow& row : kAdapters) {
        if (row.platform != platform) continue;
        row.addHandler(object);
        return;
    }
}

void MwsdkGameHandler::Start() {
    DebugUtil::log("----------sdk对象实例化", 2);
    // The work goes on in a coroutine, so Sdk is not set yet when Start() returns.
    StartCoroutine(initSDK());
}

host::Task MwsdkGameHandler::initSDK() {
    co_await host::WaitForSeconds{0.1};
    const std::string url = AssetBundleManager::GetStreamingAssetsPath() + "version.txt";
    DebugUtil::log("url:" + url, 2);
    std::string text;
    {
        // The file is opened through the package folder; the url above is only logged. Binary mode
        // keeps the bytes as they are, and the inner block closes the file before the text is
        // used.
        std::ifstream in(AssetBundleManager::PackageFolder() / "version.txt", std::ios::binary);
        if (!in) {
            DebugUtil::log("the package has no version.txt", 0);
            // Ends the whole start: no adapter is made and the main scene is not requested.
            co_return;
        }
        std::ostringstream out;
        out << in.rdbuf();
        text = out.str();
    }
    DebugUtil::log(text, 2);
    // Trimmed: a trailing line break must not reach the server-list and notice queries.
    const std::vector<std::string> fields = PatchFiles::SplitVersion(text);
    // Checked before any field is used, so a bad file changes none of the build settings.
    if (!UsableVersionFields(fields)) {
        DebugUtil::log("the package's version.txt is not usable", 0);
        co_return;
    }
    // With "Vivo" here, Sdk becomes a VivoSDK and a VivoSDKCallback is attached to callbackObject.
    const std::string platform = fields[3];
    BuildingConfig::setServerListURL(fields[5]);
    BuildingConfig::clientChannel = fields[6];
    BuildingConfig::clientVersion = fields[7];
    // Fixed in the code, unlike the settings above, which come from the file.
    BuildingConfig::serverVersion = "1.0.6";
    // The adapter is in place before its handler is added, because handlers pass their answers on
    // through Sdk and drop them while it is null.
    Sdk = CreateAdapter(platform, nullptr);
    if (Sdk && callbackObject) AddCallbackHandler(platform, *callbackObject);
    // Comes last, so the main scene finds the build settings and the adapter ready.
    loadScene(platform);
}

void MwsdkGameHandler::loadScene(const std::string& platform) {
    // Set before OnStart(), so the channel is known when the statistics start.
    TalkingDataUtil::channelId = BuildingConfig::clientChannel;
    TalkingDataUtil::OnStart();
    TalkingDataUtil::AddBuriedEventID(1);
    // The channel sent here is the platform id, while the statistics above use the client channel
    // from the file.
    host::Analytics::Send("installTracking.init",
                          {{"appKey", installTrackingAppKey}, {"channelId", platform}});
    host::Engine::Require().Scenes().LoadSceneAsync(kMainScene, host::LoadSceneMode::Single);
    // Says that the load was requested, not that it has finished, as the call above is
    // asynchronous.
    mainSceneRequested_ = true;
}
