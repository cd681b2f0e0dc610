/*
 * Builds the lookup address from static settings and runs the request as a coroutine. The
 * constructor fills url once, so base, key and allowHttp must be set before the singleton is made.
 * Request stops at an empty url; otherwise it sends, waits for either callback to mark the shared
 * outcome done, and hands a parsed answer to the caller.
 */
#include "features/sworn/mentorship/AddressTool.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/http/HttpUtility.h"
#include "features/sworn/mentorship/ResponseBody.h"
#include "host/log/Log.h"

namespace {

// Its initialization registers the reset; the value itself is not needed.
[[maybe_unused]] const bool kAddressToolResetFiled = TestReset::File(&AddressTool::ResetForTests);

// 127.0.0.0/8 written as an address, "localhost" or "[::1]".
bool LoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    int dots = 0;
    for (const char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3 && host.rfind("127.", 0) == 0;
}

}  // namespace

AddressTool::AddressTool() {
    if (!UsableBase(base) || key.empty()) return;
    std::string root = base;
    if (root.back() == '/') root.pop_back();
    url = root + "/location/ip?ak=" + key.Reveal() + "&coor=bd09ll";
}

void AddressTool::ResetForTests() {
    Singleton<AddressTool>::ResetForTests();
    base.clear();
    key = host::Secret();
    allowHttp = false;
}

bool AddressTool::UsableBase(const std::string& address) {
    if (address.rfind("https://", 0) == 0) return address.size() > 8;
    if (!allowHttp || address.rfind("http://", 0) != 0) return false;
    const std::string rest = address.substr(7);
    if (rest.rfind('[', 0) == 0) return rest.rfind("[::1]", 0) == 0;
    // The host ends at the port, path, query or fragment: "localhost:8080/x" is tested as
    // "localhost".
    return LoopbackHost(rest.substr(0, rest.find_first_of(":/?#")));
}

host::Task AddressTool::Request(Act act) {
    HttpUtility* http = HttpUtility::Instance();
    if (url.empty() || !http) {
        host::Log::Warning(url.empty() ? "location: no usable service address or key; not located"
                                       : "location: no request component; not located");
        co_return;
    }
    // The answer's text, or none after a failure; set once the request has ended.
    struct Outcome {
        bool done = false;
        std::optional<std::string> body;
    };
    // Shared with the callbacks, so it outlives the coroutine if that is destroyed before the
    // request ends.
    auto outcome = std::make_shared<Outcome>();
    http->sendHttpGetRequest(
        url,
        [outcome](const std::string& body) {
            outcome->body = body;
            outcome->done = true;
        },
        [outcome](const std::string&) { outcome->done = true; });
    // Named before the co_await: g++ 12 would destroy an inline capturing lambda twice.
    auto ended = [outcome] { return outcome->done; };
    co_await host::WaitUntil(ended);
    if (!outcome->body) co_return;
    const std::optional<ResponseBody> answer = ResponseBody::Parse(*outcome->body);
    if (answer && act) act(*answer);
}
