#pragma once

#include <cstdint>
#include <vector>

#include "role/TitleVo.h"

class ByteArray;
class CommandManager;

namespace Message {

// 6110: every owned title (an int16 count, then each title in the list form).
struct TitleListRecord {
#define TITLE_LIST_FIELDS(FIELD) FIELD(std::vector<TitleVo>, titles, wire::Int16List<TitleVo>)
    WIRE_FIELDS(TitleListRecord, TITLE_LIST_FIELDS)
#undef TITLE_LIST_FIELDS
};

// 6111: one title of some role gained, lost or changed, and the title that role now wears. The
// title's own fields stand around the three of the change, so the record reads itself.
struct TitleChangeRecord {
    TitleVo vo;
    bool gained = false;
    bool lost = false;
    std::int32_t worn = 0;  // a record id

    static TitleChangeRecord Read(ByteArray& msg);
};

// Decoders of the title messages. Titles of other roles only reach the world's characters; with no
// scene (no hero, no characters), a change changes only the model and raises ROLE_TITLE_UPDATE.
class TitleMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 6110: every owned title, which replace the list; the worn id comes from the role record.
    static void getRoleTitles(ByteArray& msg);
    // 6111: Read, then OnRoleNewTitle.
    static void getRoleNewTitle(ByteArray& msg);
    static void OnRoleNewTitle(const TitleChangeRecord& record);
    // 6112: every "new" mark goes.
    static void checkIn(ByteArray& msg);

    static std::vector<TitleVo> ReadTitles(ByteArray& msg);
};

}  // namespace Message
