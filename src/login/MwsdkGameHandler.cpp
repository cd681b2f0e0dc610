/*
 * Boots the game from the package's version.txt: Start launches the initSDK coroutine, which reads
 * and checks the file, fills BuildingConfig, picks the platform's channel adapter and ends in
 * loadScene. The adapter is kept in the static Sdk, which other login code reads and must expect
 * to be null. A missing or unusable file ends the coroutine early, and then neither the adapter
 * nor the main scene follows.
 */
#include "login/MwsdkGameHandler.h"

#include <array>
#include <charconv>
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
#include "login/channels/PlaceholderSdkAdapter.h"
#include "login/channels/StoreChannelFactory.h"
#include "login/channels/TalkingDataUtil.h"

namespace {

// One platform's choice of adapter. Several platform ids can share an adapter, as quarnel and
// taptap_quarn do; setChannel marks the rows whose adapter must be told which id it serves.
struct AdapterRow {
    std::string_view platform;
    std::string_view adapter;
    bool setChannel;
    std::string_view callbackHandler;
};

// Platform id to adapter, compared whole and case-sensitively, top to bottom.
// clang-format off
constexpr std::array<AdapterRow, 19> kAdapters{{
    {"quarnel", "QuarnelSDK", true, "QuarnelSDKCallbackHandler"},
    {"haoyou_quarn", "QuarnelSDK", true, "QuarnelSDKCallbackHandler"},
    {"taptap_quarn", "QuarnelSDK", true, "QuarnelSDKCallbackHandler"},
    {"union_quarn", "QuarnelSDK", true, "QuarnelSDKCallbackHandler"},
    {"Quick_1st", "QuickSDKHandler", true, "QuickSDKCallbackHandler"},
    {"Quick_2nd", "QuickSDKHandler", true, "QuickSDKCallbackHandler"},
    {"Oppo", "OppoSDK", false, "OppoSDKCallbackHandler"},
    {"Huawei", "HuaweiSDK", false, "HuaweiSDKCallBackHandler"},
    {"YSDK", "YSDK", false, "YSDKCallbackHandler"},
    {"XiaoMi", "XiaoMiSDK", false, "XiaoMiSDKCallBackHandler"},
    {"DuoKu", "DuoKuSDK", false, "DuoKuSDKCallbackHandler"},
    {"Vivo", "VivoSDK", false, "VivoSDKCallback"},
    {"Aligames", "AligamesSDK", false, "AligamesSDKCallbackHandler"},
    {"360", "Android360SDK", false, "Android360SDKCallbackHandler"},
    {"Lenovo", "LenovoSDK", false, "LenovoSDKCallback"},
    {"MZ", "MZSDK", false, "MZSDKCallbackHandler"},
    {"4399", "M4399SDK", false, "M4399SDKCallbackHandler"},
    {"Coolpad", "CoolpadSDK", false, "CoolpadSDKCallbackHandler"},
    {"Jinli", "JinLiSDK", false, "JinLiSDKCallbackHandler"},
}};
// clang-format on

bool ParseInt(const std::string& text, int& out) {
    // True only when the whole text is a number. Empty or out-of-range text leaves `out`
    // unchanged, but "12a" stores 12 and still returns false.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

// Sdk is static, so an adapter made in one test would otherwise still be there in the next.
void MwsdkGameHandler::ResetForTests() {
    Sdk.reset();
    installTrackingAppKey.clear();
}

// Packs up to three dotted parts into one comparable number: "1.2.3" gives 1002003. Missing parts
// count as 0 and parts after the third are ignored. The order holds only while the second and
// third parts stay below 1000: "1.0.1000" gives 1001000, the same as "1.1.0".
int MwsdkGameHandler::getVersionCodeByVersionName(const std::string& version) {
    const std::vector<std::string> parts = [&] {
        std::vector<std::string> out;
        std::stringstream in(version);
        std::string part;
        while (std::getline(in, part, '.')) out.push_back(part);
        return out;
    }();
    int value[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) ParseInt(parts[i], value[i]);
    return value[0] * 1000000 + value[1] * 1000 + value[2];
}

std::unique_ptr<ISDKInterface> MwsdkGameHandler::CreateAdapter(const std::string& platform,
                                                               std::string* callbackHandler) {
    for (const AdapterRow& row : kAdapters) {
        if (row.platform != platform) continue;
        std::unique_ptr<ISDKInterface> adapter = StoreChannelFactory::MakeAdapter(row.adapter);
        // A listed platform always gets an adapter; without a real one, a placeholder carries the
        // adapter's name.
        if (!adapter) adapter = std::make_unique<PlaceholderSdkAdapter>(std::string(row.adapter));
        if (row.setChannel) adapter->setChannel(platform);
        if (callbackHandler) *callbackHandler = std::string(row.callbackHandler);
        return adapter;
    }
    // For an unlisted platform `callbackHandler` is left untouched.
    return nullptr;
}

void MwsdkGameHandler::Start() {
    DebugUtil::log("----------sdk对象实例化", 2);
    StartCoroutine(initSDK());
}

host::Task MwsdkGameHandler::initSDK() {
    co_await host::WaitForSeconds{0.1};
    // This address is only logged; the text itself is read from PackageFolder below.
    const std::string url = AssetBundleManager::GetStreamingAssetsPath() + "version.txt";
    DebugUtil::log("url:" + url, 2);
    std::string text;
    {
        std::ifstream in(AssetBundleManager::PackageFolder() / "version.txt", std::ios::binary);
        if (!in) {
            DebugUtil::log("the package has no version.txt", 0);
            co_return;
        }
        std::ostringstream out;
        out << in.rdbuf();
        text = out.str();
    }
    DebugUtil::log(text, 2);
    // Trimmed: a trailing line break must not reach the server-list and notice queries.
    const std::vector<std::string> fields = PatchFiles::SplitVersion(text);
    int versionCode = 0;
    // The size is tested first so that fields[2] is not read from a short list; 8 is needed
    // because fields[7] is the highest index used.
    if (fields.size() < 8 || !ParseInt(fields[2], versionCode)) {
        DebugUtil::log("the package's version.txt is not usable", 0);
        co_return;
    }
    const std::string platform = fields[3];
    BuildingConfig::setServerListURL(fields[5]);
    BuildingConfig::clientChannel = fields[6];
    BuildingConfig::clientVersion = fields[7];
    // Unlike the values around it, this one is fixed in code and not taken from version.txt.
    BuildingConfig::serverVersion = "1.0.6";
    std::string handler;
    Sdk = CreateAdapter(platform, &handler);
    // The handler component is added under the table's name, with a placeholder when the factory
    // has none. An unlisted platform leaves Sdk null and skips this, yet the main scene still
    // loads.
    if (Sdk && callbackObject && !StoreChannelFactory::AddCallbackHandler(*callbackObject, handler)) {
        callbackObject->AddComponent<PlaceholderSdkCallbackHandler>(handler);
    }
    loadScene(platform);
}

void MwsdkGameHandler::loadScene(const std::string& platform) {
    TalkingDataUtil::channelId = BuildingConfig::clientChannel;
    TalkingDataUtil::OnStart();
    TalkingDataUtil::AddBuriedEventID(1);
    // This event reports the platform id as its channel, while TalkingData above gets
    // clientChannel.
    host::Analytics::Send("installTracking.init",
                          {{"appKey", installTrackingAppKey}, {"channelId", platform}});
    host::Engine::Require().Scenes().LoadSceneAsync(kMainScene, host::LoadSceneMode::Single);
    // Set once the load has been requested, not when the scene is ready.
    mainSceneRequested_ = true;
}
