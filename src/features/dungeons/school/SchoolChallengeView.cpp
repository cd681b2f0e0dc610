/*
 * Draws the treasure boxes from the server's reward text.
 */
#include "features/dungeons/school/SchoolChallengeView.h"

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "util/string/StringUtil.h"

void SchoolChallengeView::SetRewardButtonStatus(const std::string& reward) {
    DeclareWidgets();
    const std::array<std::pair<host::Button*, host::Image*>, 3> boxes{
        {{TreasureBox2Btn, TreasureBox2Img}, {TreasureBox4Btn, TreasureBox4Img}, {TreasureBox6Btn, TreasureBox6Img}}};
    // Closing all the boxes first lets the text be applied afresh each time: a box opened by an
    // earlier call does not stay open.
    for (const auto& [button, image] : boxes) {
        button->interactable = true;
        image->sprite = screen_parts::Sprite("activity", "boxClose");
    }
    if (reward.empty()) return;
    for (const std::string& entry : StringUtil::Split(reward, ',')) {
        // With "0,2" boxes 2 and 6 open and box 4 stays closed and clickable. An unknown entry
        // maps to 3, the array's size, and is skipped.
        const std::size_t box = entry == "0" ? 0 : entry == "1" ? 1 : entry == "2" ? 2 : boxes.size();
        if (box == boxes.size()) continue;
        boxes[box].first->interactable = false;
        boxes[box].second->sprite = screen_parts::Sprite("activity", "boxOpen");
    }
}
