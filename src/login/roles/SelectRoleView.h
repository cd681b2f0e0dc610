#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class Slider_Zad;

// Receives the presses, drags and releases on the area behind the model, with their pointer data.
class SelectRoleDragArea : public host::Component,
                           public host::IPointerDownHandler,
                           public host::IPointerUpHandler,
                           public host::IBeginDragHandler,
                           public host::IDragHandler {
public:
    using Handler = std::function<void(host::PointerEventData&)>;
    Handler onDown;
    Handler onDrag;
    Handler onUp;

    void OnPointerDown(host::PointerEventData& data) override { Deliver(onDown, data); }
    void OnPointerUp(host::PointerEventData& data) override { Deliver(onUp, data); }
    void OnBeginDrag(host::PointerEventData&) override {}
    void OnDrag(host::PointerEventData& data) override { Deliver(onDrag, data); }

private:
    static void Deliver(const Handler& handler, host::PointerEventData& data) {
        if (auto copy = handler) copy(data);
    }
};

// The role selection screen: three role slots, the enter, delete and back buttons, the delete
// slider, the drag area that turns the model and the blocking mask.
class SelectRoleView : public DeclaredView<SelectRoleView> {
public:
    static constexpr const char* kAssetName = "SelectRoleView";
    static constexpr const char* kAtlas = "SpriteSheet/CreateRoleView_UI";
    static constexpr int kSlotCount = 3;

    // One slot and the parts it shows.
    struct Slot {
        host::Toggle* toggle = nullptr;
        host::Image* background = nullptr;
        host::Image* checkmark = nullptr;
        host::Text* labelName = nullptr;
        host::Image* lvBG = nullptr;
        host::Text* labelLv = nullptr;
    };

    host::ToggleGroup* LeftGrid = nullptr;
    host::Toggle* Toggle01 = nullptr;
    host::Toggle* Toggle02 = nullptr;
    host::Toggle* Toggle03 = nullptr;
    host::Button* Button_Delete = nullptr;
    host::Button* Button_Back = nullptr;
    host::Button* Button_Enter = nullptr;
    host::Button* Button_Search = nullptr;
    host::Image* Image_Tips = nullptr;
    host::Text* Text_Des = nullptr;
    host::Button* Button_Cancel = nullptr;
    host::Text* Button_Cancel_Text = nullptr;
    host::Button* Button_Config = nullptr;
    host::Button* Tips_Close = nullptr;
    host::Text* Slider_Text = nullptr;
    host::Image* Slider_Light = nullptr;
    host::Image* Slider_Handle = nullptr;
    host::Button* Slider_Mask = nullptr;
    host::Image* Image_BG = nullptr;
    host::Image* Image_line = nullptr;
    host::Image* Image_Mask = nullptr;
    host::Text* Text_Characteristic = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&SelectRoleView::LeftGrid>("LeftGrid"),
            Widget<&SelectRoleView::Toggle01>("LeftGrid/Toggle01"),
            Widget<&SelectRoleView::Toggle02>("LeftGrid/Toggle02"),
            Widget<&SelectRoleView::Toggle03>("LeftGrid/Toggle03"),
            Widget<&SelectRoleView::Button_Delete>("LeftGrid/Button_Delete"),
            Widget<&SelectRoleView::Button_Back>("LeftGrid/Button_Back"),
            Widget<&SelectRoleView::Button_Enter>("Button_Enter"),
            Widget<&SelectRoleView::Button_Search>("Button_Search"),
            Widget<&SelectRoleView::Image_Tips>("Image_Tips"),
            Widget<&SelectRoleView::Text_Des>("Image_Tips/Text_Des"),
            Widget<&SelectRoleView::Button_Cancel>("Image_Tips/Button_Cancel"),
            Widget<&SelectRoleView::Button_Cancel_Text>("Image_Tips/Button_Cancel/Text"),
            Widget<&SelectRoleView::Button_Config>("Image_Tips/Button_Config"),
            Widget<&SelectRoleView::Tips_Close>("Image_Tips/CommonTitle/BtnClose/Close"),
            Widget<&SelectRoleView::Slider_Text>("Slider_Delete/Background/Text"),
            Widget<&SelectRoleView::Slider_Light>("Slider_Delete/Background/Image_Light"),
            Widget<&SelectRoleView::Slider_Handle>("Slider_Delete/Handle Slide Area/Handle/Image"),
            Widget<&SelectRoleView::Slider_Mask>("Slider_Delete/Image_Mask"),
            Widget<&SelectRoleView::Image_BG>("Image_BG"),
            Widget<&SelectRoleView::Image_line>("Image_line"),
            Widget<&SelectRoleView::Image_Mask>("Image_Mask"),
            Widget<&SelectRoleView::Text_Characteristic>("Image_Characteristic/Text_Characteristic"),
        };
    }

    // Scales the turning of the model by a drag.
    float RotationRate = 1;
    // Run every frame while set.
    std::function<void()> Action_Update;

    std::vector<std::string> PreLoadAtlas() override { return {kAtlas}; }

    // The slots in order, their parts found (or built) on first use.
    std::array<Slot, kSlotCount>& Slots();
    // The delete slider on "Slider_Delete", one that reports the end of a drag; built there when
    // the template has no slider.
    Slider_Zad* Slider_Delete();
    host::GameObject* SliderObject() const;
    SelectRoleDragArea& DragArea();

protected:
    void Update() override;

private:
    std::array<Slot, kSlotCount> slots_{};
    bool slotsFound_ = false;
};
