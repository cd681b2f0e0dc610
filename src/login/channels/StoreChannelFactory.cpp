/*
 * Turns class names given as text into the store channels' objects. One function creates the
 * adapter that the game calls, and the other attaches the component that receives the channel's
 * answers. Both work alike: a fixed table pairs each name with a small function, and a linear
 * search runs the first exact match. The two tables are independent, so a new channel needs its
 * headers included here and a row in each, and a name in only one table yields only half of the
 * pair.
 */
#include "login/channels/StoreChannelFactory.h"

#include <array>
#include <utility>

#include "host/scene/GameObject.h"
#include "login/channels/AligamesSDK.h"
#include "login/channels/AligamesSDKCallbackHandler.h"
#include "login/channels/AmigoSDK.h"
#include "login/channels/AmigoSDKCallback.h"
#include "login/channels/Android360SDK.h"
#include "login/channels/Android360SDKCallbackHandler.h"
#include "login/channels/CoolpadSDK.h"
#include "login/channels/CoolpadSDKCallbackHandler.h"
#include "login/channels/DuoKuSDK.h"
#include "login/channels/DuoKuSDKCallbackHandler.h"
#include "login/channels/HuaweiSDK.h"
#include "login/channels/HuaweiSDKCallBackHandler.h"
#include "login/channels/JinLiSDK.h"
#include "login/channels/JinLiSDKCallbackHandler.h"
#include "login/channels/LenovoSDK.h"
#include "login/channels/LenovoSDKCallback.h"
#include "login/channels/M4399SDK.h"
#include "login/channels/M4399SDKCallbackHandler.h"
#include "login/channels/MZSDK.h"
#include "login/channels/MZSDKCallbackHandler.h"
#include "login/channels/OppoSDK.h"
#include "login/channels/OppoSDKCallbackHandler.h"
#include "login/channels/VivoSDK.h"
#include "login/channels/VivoSDKCallback.h"
#include "login/channels/XiaoMiSDK.h"
#include "login/channels/XiaoMiSDKCallBackHandler.h"
#include "login/channels/YSDK.h"
#include "login/channels/YSDKCallbackHandler.h"

namespace StoreChannelFactory {

// Creates a new adapter on each call and hands its ownership to the caller. The table is built on
// the first call and kept. Its lambdas capture nothing, so they convert to the plain function
// pointer type Make, and each one returns the interface pointer so that all rows share one
// signature. The array size is written out: a row added without raising 14 does not compile, while
// a row removed without lowering it leaves an empty name with a null function at the end.
std::unique_ptr<ISDKInterface> MakeAdapter(std::string_view className) {
    using Make = std::unique_ptr<ISDKInterface> (*)();
    // clang-format off
    static const std::array<std::pair<std::string_view, Make>, 14> kAdapters{{
        {"XiaoMiSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<XiaoMiSDK>()); }},
        {"YSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<YSDK>()); }},
        {"HuaweiSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<HuaweiSDK>()); }},
        {"OppoSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<OppoSDK>()); }},
        {"VivoSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<VivoSDK>()); }},
        {"Android360SDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<Android360SDK>()); }},
        {"AligamesSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<AligamesSDK>()); }},
        {"DuoKuSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<DuoKuSDK>()); }},
        {"LenovoSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<LenovoSDK>()); }},
        {"MZSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<MZSDK>()); }},
        {"M4399SDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<M4399SDK>()); }},
        {"CoolpadSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<CoolpadSDK>()); }},
        {"JinLiSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<JinLiSDK>()); }},
        {"AmigoSDK", [] { return std::unique_ptr<ISDKInterface>(std::make_unique<AmigoSDK>()); }},
    }};
    // clang-format on
    for (const auto& [name, make] : kAdapters) {
        // Only the matching row's function runs, so no other channel's adapter is constructed. The
        // comparison is case-sensitive: "HuaweiSDK" matches, "HuaWeiSDK" does not.
        if (name == className) return make();
    }
    // An unknown name is not logged here; the caller has to test for null.
    return nullptr;
}

// Adds the handler to the given object and returns it as its base class, through which Receive can
// be called. The names cannot be formed by adding one suffix to the adapter's name: "OppoSDK" goes
// with "OppoSDKCallbackHandler", "HuaweiSDK" with "HuaweiSDKCallBackHandler", which has a capital
// B, and "VivoSDK" with plain "VivoSDKCallback". A caller has to pass the exact spelling of the
// table.
StoreCallbackHandler* AddCallbackHandler(host::GameObject& object, std::string_view className) {
    using Add = StoreCallbackHandler* (*)(host::GameObject&);
    // clang-format off
    static const std::array<std::pair<std::string_view, Add>, 14> kHandlers{{
        {"XiaoMiSDKCallBackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<XiaoMiSDKCallBackHandler>(); }},
        {"YSDKCallbackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<YSDKCallbackHandler>(); }},
        {"HuaweiSDKCallBackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<HuaweiSDKCallBackHandler>(); }},
        {"OppoSDKCallbackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<OppoSDKCallbackHandler>(); }},
        {"VivoSDKCallback", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<VivoSDKCallback>(); }},
        {"Android360SDKCallbackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<Android360SDKCallbackHandler>(); }},
        {"AligamesSDKCallbackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<AligamesSDKCallbackHandler>(); }},
        {"DuoKuSDKCallbackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<DuoKuSDKCallbackHandler>(); }},
        {"LenovoSDKCallback", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<LenovoSDKCallback>(); }},
        {"MZSDKCallbackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<MZSDKCallbackHandler>(); }},
        {"M4399SDKCallbackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<M4399SDKCallbackHandler>(); }},
        {"CoolpadSDKCallbackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<CoolpadSDKCallbackHandler>(); }},
        {"JinLiSDKCallbackHandler", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<JinLiSDKCallbackHandler>(); }},
        {"AmigoSDKCallback", [](host::GameObject& o) -> StoreCallbackHandler* { return &o.AddComponent<AmigoSDKCallback>(); }},
    }};
    // clang-format on
    for (const auto& [name, add] : kHandlers) {
        // The returned pointer is the address of the component that AddComponent made, not an
        // object for the caller to delete.
        if (name == className) return add(object);
    }
    // Without a match the object is left as it was, with no component added.
    return nullptr;
}

}  // namespace StoreChannelFactory
