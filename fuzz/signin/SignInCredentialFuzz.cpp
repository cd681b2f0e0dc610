// Random texts as the sign-in credential file. The parse either gives an account with a non-empty
// player id and credential, or a reason; it never throws, and a failure never echoes the text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/signin/SignIn.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto account = host::FileSignIn::Parse(text, error);
    if (account) {
        if (account->playerId.empty() || account->credential.empty()) std::abort();
    } else {
        if (error.empty()) std::abort();
        if (text.size() > 24 && error.find(text) != std::string::npos) std::abort();
    }
    return 0;
}
