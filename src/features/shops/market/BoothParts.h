#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}

// One booth in the browser's booth list: a toggle with the booth's name and the followed mark.
// Turning it on reports the owner and the cell's place; turning it off reports nothing.
class BoothParts : public DeclaredCell<BoothParts> {
public:
    static constexpr const char* kType = "BoothParts";

    host::Toggle* toggle = nullptr;
    host::Text* NameText = nullptr;
    host::GameObject* concernIcon = nullptr;

    static auto Widgets() {
        using V = BoothParts;
        return std::array{
            Widget<&V::toggle>(""),
            Widget<&V::NameText>("Text"),
            ObjectAt<&V::concernIcon>("concernIcon"),
        };
    }

    std::int64_t roleId = 0;
    std::int32_t index = 0;
    std::function<void(std::int64_t roleId, std::int32_t index)> BoothPartsOnClick;

    // The booth's name is another player's text: it is shown escaped.
    void SetBoothData(std::int32_t at, std::int64_t owner, const std::string& boothName, bool followed);

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

protected:
    void Awake() override { Bind(); }
    void OnBound() override;
};
