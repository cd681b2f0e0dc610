#include "core/records/NewItemPo.h"

#include "core/records/AttributePairText.h"

void NewItemPo::Load() {
    gemAtb1List = ParseAttributePair(gemAtb1ListText, "NewItemPo.gemAtb1List");
    gemAtb2List = ParseAttributePair(gemAtb2ListText, "NewItemPo.gemAtb2List");
}

std::string NewItemPo::GetQualityHexColor(std::int32_t quality) {
    static const char* const colors[5] = {"6e7b83", "01be01", "399ef4", "c042dc", "ffba00"};
    return quality >= 1 && quality <= 5 ? colors[quality - 1] : "";
}
