#pragma once

#include "host/scene/Object.h"
#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Text;
}

// One line of the in-dungeon tips list: a skill of the dungeon, its name in green before its
// description. The row's record is the skill id as text.
class MainDungeonItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "MainDungeonItem";

    host::Handle<host::Text> text_name;

    void Bind();

protected:
    void Awake() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
