// Random login answers of the store channels, as their callback handlers hand them over: the
// first byte picks the channel (the maker's own among them), the rest is the text (split at
// vertical bars by the adapters, a JSON object for the 4399 and JinLi user record). Each is kept or refused;
// never a crash, and an adapter that took the login renders an auth-info record that reads back.
// Every input meets a fresh process, so that a find replays from its one file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FreshProcess.h"
#include "host/log/Secret.h"
#include "login/channels/Android360SDK.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/ChannelUserInfo.h"
#include "login/channels/HuaweiSDK.h"
#include "login/channels/LenovoSDK.h"
#include "login/channels/OppoSDK.h"
#include "login/channels/QuarnelSDK.h"
#include "login/channels/StoreChannelRows.h"
#include "login/channels/VivoSDK.h"
#include "login/channels/XiaoMiSDK.h"
#include "util/string/StringUtil.h"

namespace {

std::unique_ptr<ISDKInterface> Adapter(std::uint8_t pick) {
    switch (pick % 15) {
        case 0:
            return std::make_unique<XiaoMiSDK>();
        case 1:
            return std::make_unique<HuaweiSDK>();
        case 2:
            return std::make_unique<OppoSDK>();
        case 3:
            return std::make_unique<VivoSDK>();
        case 4:
            return std::make_unique<Android360SDK>();
        case 5:
            return std::make_unique<AligamesSDK>();
        case 6:
            return std::make_unique<DuoKuSDK>();
        case 7:
            return std::make_unique<LenovoSDK>();
        case 8:
            return std::make_unique<MZSDK>();
        case 9:
            return std::make_unique<CoolpadSDK>();
        case 10:
            return std::make_unique<AmigoSDK>();
        case 11:
            return std::make_unique<M4399SDK>();
        case 12:
            return std::make_unique<JinLiSDK>();
        case 13: {
            auto quarnel = std::make_unique<QuarnelSDK>();
            quarnel->setChannel("quarnel");
            return quarnel;
        }
        default:
            return nullptr;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const FreshProcess fresh;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> parts = StringUtil::Split(text, '|');
    std::size_t joined = 0;
    for (const std::string& part : parts) joined += part.size() + 1;
    if (joined != text.size() + 1) __builtin_trap();
    std::unique_ptr<ISDKInterface> adapter = Adapter(data[0]);
    if (!adapter) {
        // The Oppo handler's split parts.
        OppoSDK oppo;
        std::vector<host::Secret> secrets(parts.begin(), parts.end());
        oppo.onTokenVerify(secrets);
        return 0;
    }
    const std::uint8_t pick = data[0] % 15;
    if (pick == 11 || pick == 12) {
        const auto info = ChannelUserInfo::FromJson(text, data[0] & 0x80);
        if (info) adapter->onTokenVerify(*info);
        if (info) adapter->onSwitchAccount(*info);
    } else {
        adapter->onTokenVerify(host::Secret(text));
    }
    if (adapter->isSDKLoginSuccess()) {
        AuthInfoVo back;
        if (!AuthInfoVo::FromJson(adapter->getAuthInfo().Reveal(), back)) __builtin_trap();
    }
    return 0;
}
