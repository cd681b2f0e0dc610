#pragma once

// The three automatic sell and decompose switches, as the server last answered them; indexed in
// messages by CommonEnum::SellOrDecomposeType.
struct ItemSettingVO {
    bool WhiteAutoSell = false;
    bool GreenAutoDecompose = false;
    bool BlueAutoDecompose = false;
};
