#pragma once

#include <vector>

#include "ui/view/BaseUIView.h"

class GiftView;

// A row of the gift-bag page: its four card slots in order.
class GiftBagView : public BaseUIView {
public:
    static constexpr const char* kAssetName = "GiftBag";
    static constexpr const char* kPath = "UI/CommerceView/GiftBag";
    static constexpr std::size_t kSlots = 4;

    std::vector<GiftView*> listGift;

    // The row's slots: the template's, or four built when it has none. Once.
    void BindParts();
};
