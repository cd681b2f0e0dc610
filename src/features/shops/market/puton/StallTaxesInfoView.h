#pragma once

#include "ui/view/BaseUIView.h"

// The view of the tax explanation: nothing on it moves.
class StallTaxesInfoView : public BaseUIView {
public:
    static constexpr const char* kAssetName = "StallTaxesInfoView";

protected:
    void Start() override {}
    void Update() override {}
};
