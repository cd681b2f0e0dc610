#pragma once

#include <array>
#include <cstddef>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The banner of the two matched raids: a portrait and a name per member, and a 5 s count-down.
class ActivityHundredRaidMatchView : public DeclaredView<ActivityHundredRaidMatchView> {
public:
    static constexpr const char* kAssetName = "ActivityHundredRaidMatchTemplate";
    static constexpr const char* kPath = "UI/ActivityHundred/ActivityHundredRaidMatchTemplate";
    static constexpr std::size_t kHeadSlots = 5;

    // One member's slot: its object, with the children "Head" and "NameText".
    struct HeadSlot {
        host::GameObject* slot = nullptr;
        host::Image* head = nullptr;
        host::Text* name = nullptr;
    };
    std::array<HeadSlot, kHeadSlots> shadowHeadList{};
    std::array<HeadSlot, kHeadSlots> windyHeadList{};
    host::Text* leftTimeText = nullptr;

    static auto Widgets() {
        using V = ActivityHundredRaidMatchView;
        return std::array{Widget<&V::leftTimeText>("LeftTime")};
    }
    // The slots "ShadowHeads/Head<i>" and "WindyHeads/Head<i>"; once per view.
    void BindSlots();

    float leftTime() const { return leftTime_; }
    void leftTime(float seconds) { leftTime_ = seconds; }

protected:
    void Update() override;

private:
    float leftTime_ = 5;
};
