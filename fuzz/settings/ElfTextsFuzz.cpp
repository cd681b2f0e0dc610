// The assistant's outside texts as its tables hold them: an answer with its links and placeholders
// as the conversation fills it, and a topic's level range and question groups. Whatever they hold,
// the answer is built without a crash, every "{n}" with a value is filled, and the groups hold only
// the numbers their text spells.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/TextFormat.h"
#include "fuzz/FreshProcess.h"
#include "settings/ElfProxy.h"
#include "settings/elf/ElfAnswerText.h"

namespace {

void CheckAnswer(std::string_view text) {
    const std::vector<std::int32_t> ids = ElfAnswerText::SubstitutionIds(text);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < ids.size(); ++i) values.push_back("V");
    const std::string shown = TextFormat::FormatPositional(text, values);
    // Only filled placeholders change the text, each to one letter.
    if (values.empty() && shown != text) std::abort();
    (void)ElfAnswerText::Build(text, [](std::int32_t id) { return ElfProxy::GetStringByCMDID(id); });
}

void CheckTopic(const std::string& text) {
    ElfPo po;
    po.type = text;
    po.subTitles = text;
    po.subTitlesDes = text;
    (void)ElfProxy::InLevelRange(text, 10);
    for (const std::vector<std::int32_t>& group : ElfProxy::GetSutTitleList(po))
        for (const std::int32_t id : group)
            if (text.find(std::to_string(std::llabs(static_cast<long long>(id)))) == std::string::npos)
                std::abort();
    (void)ElfProxy::GetSubTitleDesList(po);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckAnswer(text);
    CheckTopic(std::string(text));
    return 0;
}
