#include "core/records/NewItemPo.h"

#include "core/records/AttributePairText.h"

void NewItemPo::Load() {
    gemAtb1List = ParseAttributePair(gemAtb1ListText, "NewItemPo.gemAtb1List");
    gemAtb2List = ParseAttributePair(gemAtb2ListText, "NewItemPo.gemAtb2List");
}
