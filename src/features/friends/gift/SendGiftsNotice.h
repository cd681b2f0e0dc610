#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}

// The floating notice of a received popularity gift: the item, the count in digit sprites, the
// sender and what he gave. It fades after two seconds and is gone four seconds after the fade
// began; every gift makes its own.
class SendGiftsNotice : public DeclaredCell<SendGiftsNotice> {
public:
    static constexpr const char* kResource = "UI/SendGifts/SendGiftNotice";
    static constexpr float kShownSeconds = 2.0f;
    static constexpr float kFadeSeconds = 3.0f;
    static constexpr float kGoneAfterFade = 4.0f;

    host::Image* Image = nullptr;
    host::Image* Bg = nullptr;
    host::Text* Name = nullptr;
    host::Text* Value = nullptr;
    host::GameObject* NumNode = nullptr;

    static auto Widgets() {
        using V = SendGiftsNotice;
        return std::array{
            Widget<&V::Image>("Image"),       Widget<&V::Bg>("Bg"),
            Widget<&V::Name>("Name"),         Widget<&V::Value>("Value"),
            ObjectAt<&V::NumNode>("NumNode"),
        };
    }

    // A new notice on the System layer; null when there is no such layer.
    static SendGiftsNotice* Show(std::int32_t itemId, std::int32_t itemNum, const std::string& sender);

    // What the notice reads: "送出" + item name + "x" + count.
    static std::string ValueText(const std::string& itemName, std::int32_t count);

private:
    void Fill(std::int32_t itemId, std::int32_t itemNum, const std::string& sender);
    void StartFade();
};
