/*
 * Declares the settings window, whose lists, ticks and cells are tied together by skill id. The
 * two lists hold pointers to static table rows, selectedSkills holds the working ticks, and the
 * map leads from a skill id to its cell. OnEnable refreshes all of them, but only after Build has
 * run.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/constants/CoreRecords.h"
#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class AutoSkillReleaseUnitView;
struct NewSkillPo;

// The automatic release settings: the clan's common and genre skills with a tick each. The ticks
// are stored per role with the device's login record; automatic battle casts only ticked skills.
class SkillReleaseSettingsView : public DeclaredView<SkillReleaseSettingsView> {
public:
    static constexpr const char* kAssetName = "SkillReleaseSettingsView";

    host::Button* btnClose = nullptr;
    host::Button* btnSaveSettings = nullptr;
    host::CanvasGroup* commonSkillLayout = nullptr;
    host::CanvasGroup* genreSkillLayout = nullptr;

    std::vector<const NewSkillPo*> commonSkillList;
    // Holds one row for each baseSkillId.
    std::vector<const NewSkillPo*> genreSkillList;
    // Working copy: presses change it at once, storage only on SaveSettings.
    std::vector<SkillSettingItemVO> selectedSkills;
    // Handles, because a rebuilt layout destroys the old cells.
    std::map<std::int32_t, host::Handle<AutoSkillReleaseUnitView>> autoSkillReleaseUnitViewDic;

    static auto Widgets() {
        using V = SkillReleaseSettingsView;
        return std::array{
            Widget<&V::btnClose>("Root/CommonTitle/BtnClose/Close"),
            Widget<&V::btnSaveSettings>("Root/BtnSave"),
            Widget<&V::commonSkillLayout>("Root/Scroll View/Viewport/Content/CommonSkillLayout"),
            Widget<&V::genreSkillLayout>("Root/Scroll View/Viewport/Content/GenreSkillLayout"),
        };
    }

    void Build();
    void UpdateView();
    void UpdateCommonSkillLayout();
    void UpdateGenreSkillLayout();
    void OnSkillUnitCheckClick(std::int32_t skillId);
    void SaveSettings();
    void BtnCloseOnClick();

protected:
    void OnEnable() override;

private:
    // Empties the container, then makes one cell for each row of the list.
    void UpdateLayout(host::CanvasGroup& container, const std::vector<const NewSkillPo*>& list);
    bool built_ = false;
};
