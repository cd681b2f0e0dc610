/*
 * Turns the text columns of a quick-time row into vectors and a count, dealing with an empty text
 * before any splitting.
 */
#include "camera/story/QtePo.h"

#include "camera/story/StoryValues.h"
#include "util/string/StringUtil.h"

namespace {

glm::vec3 WholeVector(std::string_view text) {
    const std::vector<std::string_view> parts = StringUtil::SplitViews(text, '|');
    auto part = [&parts](std::size_t i) {
        // Missing parts become 0, so "120|-40" gives (120, -40, 0); parts after the third are
        // ignored.
        return i < parts.size() ? static_cast<float>(StoryValues::ToInt(parts[i])) : 0.0f;
    };
    return {part(0), part(1), part(2)};
}

}  // namespace

std::vector<glm::vec3> QtePo::getBtnPos(const std::string& str) {
    std::vector<glm::vec3> positions;
    if (str.empty()) return positions;
    for (std::string_view entry : StringUtil::SplitViews(str, ',')) positions.push_back(WholeVector(entry));
    return positions;
}

glm::vec3 QtePo::getPosByStr(const std::string& str) {
    if (str.empty()) return {0, 0, 0};
    return WholeVector(str);
}

std::size_t QtePo::buttonCount() const {
    // Tested first, so an empty column means no buttons whatever splitting an empty text would
    // yield; "a|b|c" gives 3.
    if (buttonClickUpPic.empty()) return 0;
    return StringUtil::SplitViews(buttonClickUpPic, '|').size();
}
