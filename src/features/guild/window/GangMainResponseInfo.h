#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A row of a founding guild's responders on the response panel: name, level and career. It takes
// no clicks; its selection image stays as the template has it.
class GangMainResponseInfo : public DeclaredCell<GangMainResponseInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GangMainResponseInfo";

    host::Image* img_selected = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_job = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&GangMainResponseInfo::img_selected>("img_selected"),
            Widget<&GangMainResponseInfo::txt_name>("txt_name"),
            Widget<&GangMainResponseInfo::txt_level>("txt_level"),
            Widget<&GangMainResponseInfo::txt_job>("txt_job"),
        };
    }

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;
};
