#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <memory>

#include "core/records/SendRequestPo.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/LoopScrollRect.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One documented request of the sender's list: "number name notes"; a click puts its number into
// the request field ("UI_SENDREQUEST_SETINPUTREQUEST").
class sendRequestItem : public host::Component, public host::ILoopScrollCell {
public:
    static host::GameObject& Make(host::GameObject& parent);

    void ScrollCellIndex(std::int32_t) override {}
    void ScrollCellContent(std::int32_t index, const std::shared_ptr<void>& record) override;

    host::Handle<host::Button> monsterBtn;
    host::Handle<host::Text> nameText;
    SendRequestPo sRPo;
    std::string requestID;
};

#endif
