#include "features/dungeons/secretland/ShenYinMiJingVo.h"

#include "util/string/StringUtil.h"

// For "105|3" this parses "105"; without a "|" find returns npos and the whole text is parsed.
std::optional<std::int32_t> ShenYinMiJingVo::ItemId() const {
    return StringUtil::TryParseInt(m_item.substr(0, m_item.find('|')));
}
