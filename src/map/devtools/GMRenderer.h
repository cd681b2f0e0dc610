#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <memory>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/LoopScrollRect.h"
#include "map/devtools/GMProxy.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One row of the GM window's search list: the record's name (coloured by quality for items); a
// click raises "SELECT_GM_ITEM" with its id.
class GMRenderer : public host::Component, public host::ILoopScrollCell {
public:
    // A cell object with its button and name text, for the list to reuse.
    static host::GameObject& Make(host::GameObject& parent);

    void ScrollCellIndex(std::int32_t) override {}
    void ScrollCellContent(std::int32_t index, const std::shared_ptr<void>& record) override;

    host::Handle<host::Button> btn;
    host::Handle<host::Text> nameText;
    GMRecord po;
    bool hasRecord = false;
};

#endif
