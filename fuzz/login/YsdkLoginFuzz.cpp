// Random login answers of Tencent's SDK, as its callback handler receives them: the first byte
// picks the account kind chosen before (bit 0: QQ, else WeChat), the rest is the answer text (a
// JSON object with "openId", "accessToken", "payToken", "pf" and "pfKey"). The handler makes the
// pay data and hands the login to the adapter. Never a crash; stored pay data reads back as its
// five keys; a held login renders an auth-info record that reads back with the chosen kind. Every
// input meets a fresh process and handler, so that a find replays from its one file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/FreshProcess.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/YSDK.h"
#include "login/channels/YSDKCallbackHandler.h"
#include "login/channels/YSDKPayData.h"

namespace {

struct Side {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    YSDKCallbackHandler* handler = nullptr;
    Side() { handler = &host::GameObject::Create("SDKCallback").AddComponent<YSDKCallbackHandler>(); }
    // The adapter is a plain static that no filed reset reaches.
    ~Side() { MwsdkGameHandler::ResetForTests(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Side side;
    const bool qq = data[0] & 1;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto adapter = std::make_unique<YSDK>();
    YSDK& ysdk = *adapter;
    MwsdkGameHandler::Sdk = std::move(adapter);
    if (qq)
        ysdk.qqLogin();
    else
        ysdk.wxLogin();

    side.handler->onLoginSuccess(text);

    if (const auto stored = YSDKPayData::Stored()) {
        const nlohmann::json pay = nlohmann::json::parse(stored->Reveal(), nullptr, false);
        if (!pay.is_object() || pay.size() != 5 || pay.value("type", "") != (qq ? "2" : "1"))
            __builtin_trap();
    }
    if (ysdk.isSDKLoginSuccess()) {
        AuthInfoVo back;
        if (!AuthInfoVo::FromJson(ysdk.getAuthInfo().Reveal(), back)) __builtin_trap();
        if (back.type != (qq ? "2" : "1") || back.isDebug != "1") __builtin_trap();
    }
    return 0;
}
