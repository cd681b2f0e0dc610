/*
 * Cuts a tab's title and subtitle out of the single `des` text.
 */
#include "features/welfare/newarea/StartSLabelPo.h"

#include <vector>

#include "util/string/StringUtil.h"

namespace {

// With "Gift|0", index 0 gives "Gift", while index 1 gives an empty text.
std::string DesPart(const std::string& des, std::size_t index) {
    if (des.empty()) return {};
    const std::vector<std::string> parts = StringUtil::Split(des, '|');
    if (index >= parts.size() || parts[index] == "0") return {};
    return parts[index];
}

}  // namespace

std::string StartSLabelPo::getTittleDes() const { return DesPart(des, 0); }

std::string StartSLabelPo::getSubDes() const { return DesPart(des, 1); }
