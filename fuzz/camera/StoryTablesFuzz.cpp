// Outside cutscene tables: a trigger or action document, and the texts of its columns read as
// positions, point lists, colours and angles. The input is a document; whatever it holds, it parses
// or is refused, and each column reading keeps its shape.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "camera/story/StoryValues.h"
#include "core/data/StaticDataError.h"
#include "core/records/StoryActionPo.h"
#include "core/records/StoryTriggerPo.h"
#include "util/string/StringUtil.h"

namespace {

void CheckText(const std::string& text) {
    if (const auto v = StoryValues::Vector(text); v && StringUtil::SplitViews(text, '|').size() < 3)
        std::abort();
    for (const glm::vec3& point : StoryValues::Points(text)) (void)point;
    const glm::vec4 colour = StoryValues::GhostColour(text);
    (void)colour;
    (void)StoryValues::ToInt(text);
    (void)StoryValues::EaseOf(StoryValues::ToInt(text));
    const bool plain = StoryValues::IsPlainName(text);
    if (plain && (text.find('/') != std::string::npos || text.find("..") != std::string::npos)) std::abort();
    const std::string file = StoryValues::ActionFile(StoryValues::ToInt(text));
    if (file.rfind("StoryConfig/StoryAction/", 0) != 0 || file.find("..") != std::string::npos) std::abort();
    (void)StoryValues::WithHeroName(text, "侠客");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string document(reinterpret_cast<const char*>(data), size);
    CheckText(document);
    try {
        for (const StoryActionPo& row : StoryActionPo::XmlParse(document)) {
            for (const std::string* text : {&row.specialValue, &row.slot, &row.angle, &row.otherValue})
                CheckText(*text);
        }
        for (const StoryTriggerPo& row : StoryTriggerPo::XmlParse(document)) CheckText(row.conditions);
    } catch (const StaticDataError&) {
    }
    return 0;
}
