// Random stored login-record texts: each is a record or none; a record written back reads as the
// same record (the password field aside, which is always written empty).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "account/UserPersistentData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto record = UserPersistentData::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!record) return 0;
    record->strAccountPassword.clear();
    const std::string text = UserPersistentData::ToJson(*record);
    const auto again = UserPersistentData::Parse(text);
    if (!again) __builtin_trap();
    // Ill-formed UTF-8 is replaced when written, so only well-formed records must come back equal.
    if (UserPersistentData::ToJson(*again) != text) __builtin_trap();
    return 0;
}
