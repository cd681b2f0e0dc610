#pragma once

#include <array>
#include <functional>
#include <memory>

#include "features/companions/model/TovanVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// A companion's head: the portrait in its quality frame with the marks of its state (locked, in
// battle, in the line-up, reborn, dead, awakened, selected, red point). Three looks: full (the
// window's list), plain (the portrait alone, for screens that show the current companion) and empty
// (a list cell without a companion).
class TovanHeadItem : public DeclaredCell<TovanHeadItem> {
public:
    static constexpr const char* kType = "TovanHeadItem";

    host::Button* HeadBtn = nullptr;
    host::Image* Quality = nullptr;
    host::Image* Head = nullptr;
    host::GameObject* Lock = nullptr;
    host::GameObject* FightState = nullptr;
    host::GameObject* LineUp = nullptr;
    host::Image* BirthBg = nullptr;
    host::GameObject* Mask = nullptr;
    host::GameObject* Defeat = nullptr;
    host::Text* BrithText = nullptr;
    host::GameObject* Awaken = nullptr;
    host::Text* AwakenText = nullptr;
    host::GameObject* Select = nullptr;
    host::GameObject* RedPoint = nullptr;

    std::shared_ptr<TovanVO> vo;
    std::function<void(const std::shared_ptr<TovanVO>&)> OnClickAction;

    static auto Widgets() {
        using T = TovanHeadItem;
        return std::array{
            Widget<&T::HeadBtn>("HeadBtn"),
            Widget<&T::Quality>("Quality"),
            Widget<&T::Head>("Head"),
            ObjectAt<&T::Lock>("Lock"),
            ObjectAt<&T::FightState>("FightState"),
            ObjectAt<&T::LineUp>("LineUp"),
            Widget<&T::BirthBg>("BirthBg"),
            ObjectAt<&T::Mask>("Mask"),
            ObjectAt<&T::Defeat>("Defeat"),
            Widget<&T::BrithText>("BirthBg/BrithText"),
            ObjectAt<&T::Awaken>("Awaken"),
            Widget<&T::AwakenText>("Awaken/AwakenText"),
            ObjectAt<&T::Select>("Select"),
            ObjectAt<&T::RedPoint>("RedPoint"),
        };
    }

    // Type 0: the empty look for a placeholder (id below 1), else the full look; type 1: the plain
    // look; other types only keep the record.
    void UpdateTovanVo(std::shared_ptr<TovanVO> record, int type);
    void UpdateHeadUI();
    void UpdateHeadUI2();
    void EnmpHead();

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
};
