// Random bodies as the location service's answer: nothing crashes, what reads holds no text
// longer than the answer, and a place is reported only with texts a message can hold.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/sworn/mentorship/LocationSetRequest.h"
#include "features/sworn/mentorship/ResponseBody.h"
#include "fuzz/FreshProcess.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ResponseBody> answer = ResponseBody::Parse(text);
    if (!answer) return 0;
    if (size > ResponseBody::kMaxBody || answer->address.size() > size) std::abort();
    if (!answer->content || !answer->content->address_detail || !answer->content->point) return 0;
    const Address_Detail& detail = *answer->content->address_detail;
    const Point& point = *answer->content->point;
    const Message::LocationSetRequest request{detail.province, detail.city, detail.city_code, point.x,
                                              point.y};
    bool fits = true;
    for (const std::string* part : {&request.province, &request.city, &request.x, &request.y}) {
        if (part->size() > size) std::abort();
        fits = fits && part->size() <= ByteArray::kMaxStringBytes;
    }
    ByteArray out(27000);
    try {
        wire::Fields(request)(out);
        if (!fits) std::abort();
    } catch (const TextTooLongError&) {
        if (fits) std::abort();
    }
    return 0;
}
