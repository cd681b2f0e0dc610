#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/scene/Object.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

struct OperateListRewardData;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// A reward row of the events window. Claim rows show the rewards, the progress and a claim
// button; purchase rows the price against the player's holding and the times left; exchange rows
// what is given, "=", and what is received.
class OperatePageItem : public DeclaredCell<OperatePageItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "OperatePageItem";

    // Ordinary layout.
    host::Text* titleText = nullptr;
    host::GameObject* iconFather = nullptr;
    host::Text* leftTime = nullptr;
    host::Button* lingQuBtn = nullptr;
    host::Text* lingQuLabel = nullptr;
    host::Text* txtProgress = nullptr;
    host::Text* limitTimeBuyDes = nullptr;
    host::Text* weiDaDao = nullptr;
    // Exchange layout.
    host::GameObject* exchange = nullptr;
    host::GameObject* exchangeRoot = nullptr;
    host::GameObject* addSign = nullptr;
    host::GameObject* equalSign = nullptr;
    host::Button* btnExchange = nullptr;
    host::Text* btnExchangeTimes = nullptr;
    host::GameObject* itemCell = nullptr;

    // The reward cells the last drawing made.
    std::vector<host::Handle<host::GameObject>> listIcon;

    static auto Widgets() {
        using C = OperatePageItem;
        return std::array{
            Widget<&C::titleText>("titleText"),
            ObjectAt<&C::iconFather>("iconFather"),
            Widget<&C::leftTime>("leftTime"),
            Widget<&C::lingQuBtn>("lingQuBtn"),
            Widget<&C::lingQuLabel>("lingQuBtn/Label"),
            Widget<&C::txtProgress>("txtProgress"),
            Widget<&C::limitTimeBuyDes>("limitTimeBuyDes"),
            Widget<&C::weiDaDao>("weiDaDao"),
            ObjectAt<&C::exchange>("Exchange"),
            ObjectAt<&C::exchangeRoot>("Exchange/Root"),
            ObjectAt<&C::addSign>("Exchange/addSign"),
            ObjectAt<&C::equalSign>("Exchange/equalSign"),
            Widget<&C::btnExchange>("Exchange/BtnExchange"),
            Widget<&C::btnExchangeTimes>("Exchange/BtnExchange/TxtLefTime"),
            ObjectAt<&C::itemCell>("Exchange/ItemCell"),
        };
    }

    // What a count of a held currency or item shows against: the currency's points for an item of
    // type 3, else the bag count.
    static std::int64_t Held(std::int32_t itemId);
    // The purchase step: times left, then every price pair covered, then 19683.
    void Purchase();
    // The claim button: a purchase for purchase and exchange rows, else 19682 for the row's key.
    void OnLingQu();

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    void DrawExchange(const OperateListRewardData& row);
};
