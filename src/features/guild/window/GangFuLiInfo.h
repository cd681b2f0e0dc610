#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class Text;
}  // namespace host

// One entry of the guild window's welfare list: what a member gets, where, and a button to go there.
class GangFuLiInfo : public host::Component {
public:
    static constexpr const char* kType = "GangFuLiInfo";

    host::Handle<host::Text> txt_name;
    host::Handle<host::Text> txt_des;
    host::Handle<host::Button> btn_open;

    // Finds the entry's widgets below its object, making those the object lacks.
    void Build();
    // The caption label of the button (its child "Text"); nullptr without the button.
    host::Text* Caption() const;
};
