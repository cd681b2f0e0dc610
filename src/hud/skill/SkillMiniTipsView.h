#pragma once

#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Text;
}

// The small tip a held skill button shows: the skill's name, cool-down and description.
class SkillMiniTipsView : public host::Component {
public:
    host::Handle<host::Text> txtName;
    host::Handle<host::Text> txtCD;
    host::Handle<host::Text> txtDes;

    void showView(const std::string& name, const std::string& cd, const std::string& des);

protected:
    void Start() override;

private:
    void FindParts();
    bool found_ = false;
};
