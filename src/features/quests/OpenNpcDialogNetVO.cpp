/*
 * Offers a single close button for the ParkourStart kind and an empty menu otherwise.
 */
#include "features/quests/OpenNpcDialogNetVO.h"

std::vector<OpenNpcDialogVO::ClickAction> OpenNpcDialogNetVO::GetClickActions() const {
    if (Kind() != static_cast<std::int32_t>(OpenNpcDialogMenu::ParkourStart)) return {};
    return {{"关闭", &OpenNpcDialogVO::CloseNpcDialog}};
}
