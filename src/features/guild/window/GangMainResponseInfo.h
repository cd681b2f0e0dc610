#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Image;
class Text;
}  // namespace host

// A row of a founding guild's responders on the response panel: name, level and career. It takes
// no clicks; its selection image stays as the template has it.
class GangMainResponseInfo : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "GangMainResponseInfo";

    host::Image* img_selected = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_job = nullptr;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
