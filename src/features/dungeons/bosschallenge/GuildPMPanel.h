#pragma once

#include <array>
#include <string>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class DynamicInfinityListRenderer;

// The guild window's auction tab: the open entries of the boss loot auction, latest end first,
// refilled every tenth frame, with the buttons to the own and to all records. Its start asks for
// the entries and turns the auction red point off until the next reset.
class GuildPMPanel : public DeclaredCell<GuildPMPanel> {
public:
    static constexpr const char* kType = "GuildPMPanel";
    static constexpr const char* kCellPath = "UI/GangView/GuildPmItem";
    static constexpr int kRefreshFrames = 10;

    host::Button* btn_myRecord = nullptr;
    host::Button* btn_allRecord = nullptr;
    DynamicInfinityListRenderer* pm_list = nullptr;
    host::Text* txt_empty = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&GuildPMPanel::btn_myRecord>("btn_myRecord"),
            Widget<&GuildPMPanel::btn_allRecord>("btn_allRecord"),
            Widget<&GuildPMPanel::txt_empty>("txt_empty"),
        };
    }

    // The tab and its rows as components a layout names.
    static void RegisterComponents();

    // "UPDATE_PM_MSGS" as the guild window passes it on.
    void UpdatePmMsg();
    void UpdatePmMsgImpl();

protected:
    void OnBound() override;
    void Start() override;
    void Update() override;

private:
    void Report();

    bool started_ = false;
    std::string reported_;
};
