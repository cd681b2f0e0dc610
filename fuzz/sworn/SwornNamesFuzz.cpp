// Random sworn names: the input is a prefix and a suffix (cut at the first zero byte) that the
// name rules judge, composed with every member count, split again into its parts, and the record's
// title and parts of the input taken whole as a stored name. A name the rules accept holds no
// "|" and splits back into what was typed with the count's number word between.
// Nothing may crash or raise a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "features/sworn/model/SwornText.h"
#include "fuzz/FreshProcess.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    // The masked-word list is read through the static data, which lives on the engine.
    host::ManualClock clock;
    host::Engine engine{clock};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string_view prefix = input.substr(0, cut);
    const std::string_view suffix =
        cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);

    const int refusal = NewSwornProxy::NameRefusal(prefix, suffix);
    if (refusal < 0 || refusal > 5) std::abort();
    (void)NewSwornProxy::NameTip(refusal);
    (void)SwornText::AllChinese(SwornText::CodePoints(input));

    for (std::size_t count = 0; count <= 11; ++count) {
        NewSwornSVO group(1);
        group.Name = NewSwornProxy::ComposeName(prefix, count, suffix);
        (void)group.GetNameTitle();
        if (refusal == 0 && (group.GetPrefix() != prefix || group.GetSuffix() != suffix ||
                             group.GetNameLink() != NewSwornProxy::NumberWord(count)))
            std::abort();
    }
    NewSwornSVO stored(1);
    stored.Name = std::string(input);
    (void)stored.GetNameTitle();
    (void)stored.GetPrefix();
    (void)stored.GetNameLink();
    (void)stored.GetSuffix();
    return 0;
}
