#pragma once

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Image;
class Text;
}  // namespace host

// A row of the battlefield's standings on the main screen: name, camp mark, career, kills,
// assists and contribution of one player. Each element is optional; a row bound to anything but a
// standings record is left as it is.
class QOVActivityBattleHSZDInfo : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "QOVActivityBattleHSZDInfo";

    host::Image* img_red = nullptr;
    host::Image* img_blue = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_job = nullptr;
    host::Text* txt_jiBaiNum = nullptr;
    host::Text* txt_zhuGongNum = nullptr;
    host::Text* txt_gongXianValue = nullptr;

    // Finds the elements the row has; once.
    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    OnceGuard bound_;
};
