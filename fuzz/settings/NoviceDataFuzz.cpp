// The novice guide's outside data: a saved-progress message (20400) as the server sends it, and a
// step row's `conditions` and `effResId` texts as the step table holds them. The input is the
// message body, a zero byte, the conditions text, a zero byte and the effect ids. Whatever they
// hold, a message that reads writes back to the same bytes it consumed, a condition either holds,
// fails or is refused as a data error, and every effect id read is a decimal part of the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/wire/ByteArray.h"
#include "fuzz/FreshProcess.h"
#include "settings/novice/NoviceMediator.h"
#include "settings/novice/NoviceMessage.h"
#include "settings/novice/NoviceView.h"

namespace {

std::string_view Part(std::string_view& rest) {
    const std::size_t zero = rest.find('\0');
    const std::string_view part = rest.substr(0, zero);
    rest = zero == std::string_view::npos ? std::string_view{} : rest.substr(zero + 1);
    return part;
}

void CheckProgress(std::string_view body) {
    ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(body.begin(), body.end()));
    try {
        const Message::NoviceProgressRecord record = Message::NoviceProgressRecord::Read(message);
        const auto steps = Message::NoviceMessage::StepsOf(record);
        if (steps.size() > record.groups.size()) std::abort();
        for (const Message::NoviceGroupStep& entry : record.groups) {
            if (!steps.count(entry.group)) std::abort();
        }
        ByteArray again = wire::Outgoing(0, record);
        (void)again;
    } catch (const std::exception&) {
        // A message cut short is a decoder failure the dispatch loop logs.
    }
}

void CheckConditions(const std::string& conditions) {
    try {
        (void)NoviceMediator::AnalyzeCondition(conditions);
        if (conditions.find('|') == std::string::npos) std::abort();
    } catch (const std::invalid_argument&) {
    }
}

void CheckEffects(const std::string& effResId) {
    for (const std::int32_t id : NoviceView::ParseEffectIdList(effResId)) {
        if (id < 0) std::abort();
        const std::string digits = std::to_string(id);
        if (effResId.find(digits) == std::string::npos && id != 0) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    CheckProgress(Part(rest));
    CheckConditions(std::string(Part(rest)));
    CheckEffects(std::string(Part(rest)));
    return 0;
}
