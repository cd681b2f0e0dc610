/*
 * Builds a tab's caption from a localised prefix and its number.
 */
#include "role/screens/titles/TitleTabVO.h"

#include "base/text/LocalizationText.h"

std::string TitleTabVO::ToString() const {
    return LocalizationText::GetText("TitleTabName") + std::to_string(ID);
}
