#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// A level gift row: its level, its reward cells, and the take button or the state text. The take
// button asks for a free bag cell per reward entry before it hands the gift on.
class Welfare_Panel_LevelGiftItem : public DeclaredCell<Welfare_Panel_LevelGiftItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "Welfare_Panel_LevelGiftItem";

    host::Text* LevelText = nullptr;
    host::GameObject* iconFather = nullptr;
    host::Text* weiDaDao = nullptr;
    host::Button* lingQuBtn = nullptr;
    std::int32_t id = 0;
    std::vector<host::Handle<host::GameObject>> listIcon;
    std::vector<std::string> awardArray;

    static auto Widgets() {
        using C = Welfare_Panel_LevelGiftItem;
        return std::array{
            Widget<&C::LevelText>("LevelText"),
            ObjectAt<&C::iconFather>("iconFather"),
            Widget<&C::weiDaDao>("weiDaDao"),
            Widget<&C::lingQuBtn>("lingQuBtn"),
        };
    }

    void LingQuClick();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;
};
