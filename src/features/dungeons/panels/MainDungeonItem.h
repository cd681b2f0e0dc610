#pragma once

#include <array>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// One line of the in-dungeon tips list: a skill of the dungeon, its name in green before its
// description. The row's record is the skill id as text.
class MainDungeonItem : public DeclaredCell<MainDungeonItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "MainDungeonItem";

    host::Handle<host::Text> text_name;

    static auto Widgets() { return std::array{Widget<&MainDungeonItem::text_name>("text_name")}; }

protected:
    void Awake() override { Bind(); }
    void OnRenderer() override;
};
