#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "features/shops/StallVO.h"
#include "features/shops/market/StallRequests.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// One cell of the own booth: goods on sale (type 1), an empty cell (type 2) or the cell that buys
// one more cell (type 3). While the goods are in their publicity period the cell counts down the
// time left each frame.
class ShelvesPropParts : public DeclaredCell<ShelvesPropParts> {
public:
    static constexpr std::int32_t kGoods = 1;
    static constexpr std::int32_t kEmpty = 2;
    static constexpr std::int32_t kAddCell = 3;

    host::Button* CellBtn = nullptr;
    host::Image* Quality = nullptr;
    host::Button* QualityBtn = nullptr;
    host::Image* Icon = nullptr;
    host::Image* Count1 = nullptr;
    host::Image* Count2 = nullptr;
    host::Image* Count3 = nullptr;
    host::Image* PublicityIcon = nullptr;
    host::Text* PropName = nullptr;
    host::Image* PriceIcon = nullptr;
    host::Text* Price = nullptr;
    host::Text* Time = nullptr;
    host::Text* Text = nullptr;
    host::GameObject* ShelvesOff = nullptr;

    std::int32_t type = 0;
    std::int32_t index = 0;
    StallPropVO stallPropVo;
    ItemVOPtr itemVo;
    std::int32_t tradeSec = 0;
    // The whole cell's click: the goods' record (empty for the other types) and the cell type.
    std::function<void(const PropShelvesOrOffVO&, std::int32_t)> ShelvesOffOnClick;

    static auto Widgets() {
        using T = ShelvesPropParts;
        return std::array{
            Widget<&T::CellBtn>(""),
            Widget<&T::Quality>("Quality"),
            Widget<&T::QualityBtn>("Quality"),
            Widget<&T::Icon>("Quality/Icon"),
            Widget<&T::Count1>("Quality/Count1"),
            Widget<&T::Count2>("Quality/Count2"),
            Widget<&T::Count3>("Quality/Count3"),
            Widget<&T::PublicityIcon>("Quality/PublicityIcon"),
            Widget<&T::PropName>("PropName"),
            Widget<&T::PriceIcon>("Price/Icon"),
            Widget<&T::Price>("Price"),
            Widget<&T::Time>("Time"),
            Widget<&T::Text>("Text"),
            ObjectAt<&T::ShelvesOff>("ShelvesOff"),
        };
    }

    // Draws the cell at the position as the type says; goods come with the booth's status (0 closed).
    void setShelvesProp(std::int32_t cellType, std::int32_t position, const StallPropVO* goods,
                        std::int32_t status);
    // The count in digit sprites: up to three digits, none from 1000 on.
    void setCount(std::int32_t count);
    // The goods record the whole cell hands on: the goods' for a goods cell, else an empty one.
    PropShelvesOrOffVO ClickRecord() const;
    // Whether the goods are still in their publicity period by the server clock.
    bool InPublicity() const;

    // The time left of a publicity period, as hours (whole days dropped), minutes and seconds,
    // leaving out the leading parts that are 0: 3725 s is "1:02:05", 125 s "02:05", 0 s "".
    static std::string FromatTime(std::int64_t seconds);

    void Update() override;

protected:
    void OnBound() override;
    void Awake() override { Bind(); }

private:
    void OnClick();
    void OnIconClick();
    // The time text, from the server clock now.
    void DrawTime();
};
