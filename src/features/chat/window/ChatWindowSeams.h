#pragma once

#include <cstdint>
#include <vector>

#include "core/records/ItemVO.h"
#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the chat screens ask of the guild and item subsystems. An empty entry reads as "nothing
// there": no guild, no quiz, no items to show.
struct ChatWindowSeams : SeamOwner<ChatWindowSeams> {
    // The guild model: membership, the quiz state request, and the quiz panel drawn from the
    // model's record (false when there is no record or its step is 0, so the panel stays hidden).
    Seam<bool()> haveGuild{this, "haveGuild", Provider::Guild};
    Seam<void()> requestGuildAnswerInfo{this, "requestGuildAnswerInfo", Provider::Guild};
    Seam<bool(host::GameObject& panel)> showGuildAnswer{this, "showGuildAnswer", Provider::Guild};

    // The items a chat line may show: worn ones first, then the bag's.
    Seam<std::vector<ItemVOPtr>()> chatShowItems{this, "chatShowItems", Provider::Items};
    // Fills a shared item cell made under the parent and returns its object.
    Seam<host::GameObject*(host::GameObject& parent, const ItemVOPtr& item)> makeItemCell{
        this, "makeItemCell", Provider::ItemCells};
};
