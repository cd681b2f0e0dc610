// Random text as another player's chat item record. It is refused or read; a record read writes
// JSON that reads back into the same client item, never a crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/records/ItemVO.h"
#include "features/chat/ChatItemVO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<ChatItemVO> record = ChatItemVO::FromJson(text);
    if (!record) return 0;
    const ItemVO item = record->toItemVO();
    const std::optional<ChatItemVO> again =
        ChatItemVO::FromJson(ChatItemVO::buildChatItemVoByItemVo(item).ToJson());
    if (!again) __builtin_trap();
    const ItemVO back = again->toItemVO();
    if (back.itemId != item.itemId || back.equipmentAttrList != item.equipmentAttrList ||
        back.equipmentAttrMap != item.equipmentAttrMap ||
        back.equipmentRecastAttrMap != item.equipmentRecastAttrMap)
        __builtin_trap();
    return 0;
}
