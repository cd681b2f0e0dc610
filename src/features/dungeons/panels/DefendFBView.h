#pragma once

#include <array>
#include <optional>

#include "core/records/DungeonGuardData.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The guard dungeon's wave box on the HUD: the guarded NPC's health, the wave, the monsters on the
// field and the wait for the next wave, which counts down every frame from the last record until
// the next one replaces it.
class DefendFBView : public DeclaredCell<DefendFBView> {
public:
    static constexpr const char* kFinishText = "怪物已全部登场";

    // The view on the HUD's box object, added and bound on first use.
    static DefendFBView& On(host::GameObject& box);

    host::Handle<host::Text> Text_Boss;
    host::Handle<host::Text> Text_Wave;
    host::Handle<host::Text> Text_Num;
    host::Handle<host::Text> Text_Time;
    host::Handle<host::Text> Text_Finish;

    static auto Widgets() {
        return std::array{
            Widget<&DefendFBView::Text_Boss>("Text_Boss"),
            Widget<&DefendFBView::Text_Wave>("Text_Wave"),
            Widget<&DefendFBView::Text_Num>("Text_Num"),
            Widget<&DefendFBView::Text_Time>("Time/Text_Time"),
            Widget<&DefendFBView::Text_Finish>("Text_Finish"),
        };
    }

    void UpdateUI(const DungeonGuardData& data);

    const std::optional<DungeonGuardData>& Data() const { return mData; }

protected:
    void Update() override;

private:
    static double Now();

    std::optional<DungeonGuardData> mData;
    double time = 0;
    // The seconds last written, so that the box reports each count-down step once.
    std::optional<int> shown_;
    bool finished_ = false;
};
