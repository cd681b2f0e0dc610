/*
 * Fills one lesson button with its name, friendliness figure and experience bonus, writing to text
 * children found by name.
 */
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerView.h"

#include <cmath>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"
#include "util/color/ColorUtil.h"

void TeacherStudentGivePowerView::showGivePower(host::Button& node, const std::string& name,
                                                const std::string&, int friendliness, float expBonus) {
    host::GameObject& root = node.GetGameObject();
    CellWidget<host::Text>(root, "TxtName").text = name;
    CellWidget<host::Text>(root, "TxtFriend").text = "友好度" + std::to_string(friendliness);
    // "00%": the bonus as a whole percentage, at least two digits.
    std::string percent = std::to_string(static_cast<long long>(std::lround(expBonus * 100)));
    // A bonus of 0.05 rounds to "5" and is padded to "05"; 0.3 gives "30" and stays as it is.
    if (percent.size() < 2) percent.insert(0, 2 - percent.size(), '0');
    // Without a positive bonus the percentage is not used at all, so "00%" is not shown.
    CellWidget<host::Text>(root, "TxtExp").text =
        expBonus > 0 ? "经验加成" + ColorUtil::buildColor(percent + "%", "0000FF")
                     : std::string("无经验加成");
}
