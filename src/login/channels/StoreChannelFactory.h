#pragma once

#include <memory>
#include <string_view>

#include "login/channels/ISDKInterface.h"

namespace host {
class GameObject;
}
class StoreCallbackHandler;

// The store channels' adapters and callback handlers by class name, as the first-scene handler's
// table names them (Xiaomi, Tencent, Huawei and the other store channels).
namespace StoreChannelFactory {

// A new adapter of that class; none for a name this family does not have.
std::unique_ptr<ISDKInterface> MakeAdapter(std::string_view className);
// Adds the handler of that class to the object; none for a name this family does not have.
StoreCallbackHandler* AddCallbackHandler(host::GameObject& object, std::string_view className);

}  // namespace StoreChannelFactory
