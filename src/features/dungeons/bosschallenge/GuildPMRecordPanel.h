#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class Text;
}  // namespace host

// The record panel of the boss loot auction: the dealt entries, the close button and the empty hint.
class GuildPMRecordPanel : public DeclaredView<GuildPMRecordPanel> {
public:
    static constexpr const char* kAssetName = "GuildPmRecordPanel";
    static constexpr const char* kPath = "UI/GangView/GuildPmRecordPanel";
    static constexpr const char* kCellPath = "UI/GangView/GuildPmRecordItem";

    host::Button* btn_close = nullptr;
    host::Text* txt_empty = nullptr;
    DynamicInfinityListRenderer* record_list = nullptr;

    static auto Widgets() {
        using V = GuildPMRecordPanel;
        return std::array{Widget<&V::btn_close>("btn_close"), Widget<&V::txt_empty>("txt_empty")};
    }

    void BindParts();
};
