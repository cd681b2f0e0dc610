#pragma once

#include <array>

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Image;
class Text;
}  // namespace host

// A row of the battlefield's standings on the main screen: name, camp mark, career, kills,
// assists and contribution of one player. Each element is optional (found, never built); a row
// bound to anything but a standings record is left as it is.
class QOVActivityBattleHSZDInfo : public DeclaredCell<QOVActivityBattleHSZDInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "QOVActivityBattleHSZDInfo";

    host::Image* img_red = nullptr;
    host::Image* img_blue = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_job = nullptr;
    host::Text* txt_jiBaiNum = nullptr;
    host::Text* txt_zhuGongNum = nullptr;
    host::Text* txt_gongXianValue = nullptr;

    static auto Widgets() {
        return std::array{
            FoundWidget<&QOVActivityBattleHSZDInfo::img_red>("img_red"),
            FoundWidget<&QOVActivityBattleHSZDInfo::img_blue>("img_blue"),
            FoundWidget<&QOVActivityBattleHSZDInfo::txt_name>("txt_name"),
            FoundWidget<&QOVActivityBattleHSZDInfo::txt_job>("txt_job"),
            FoundWidget<&QOVActivityBattleHSZDInfo::txt_jiBaiNum>("txt_jiBaiNum"),
            FoundWidget<&QOVActivityBattleHSZDInfo::txt_zhuGongNum>("txt_zhuGongNum"),
            FoundWidget<&QOVActivityBattleHSZDInfo::txt_gongXianValue>("txt_gongXianValue"),
        };
    }

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;
};
