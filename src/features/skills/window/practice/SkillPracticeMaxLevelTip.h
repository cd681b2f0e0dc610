#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The level-up window's tip: per role level, the highest practice level allowed. Its rows are
// made on its first showing and kept; a press anywhere on it hides it.
class SkillPracticeMaxLevelTip : public DeclaredView<SkillPracticeMaxLevelTip> {
public:
    static constexpr const char* kRowTemplate = "UI/SkillUI/SkillPractice/TrainMaxItem";

    host::Button* m_close = nullptr;
    host::Image* m_content = nullptr;

    static auto Widgets() {
        using V = SkillPracticeMaxLevelTip;
        return std::array{
            Widget<&V::m_close>(""),
            Widget<&V::m_content>("Image/Content"),
        };
    }

    void Build();
    void CloseOnClick();
    bool RowsBuilt() const { return rowsBuilt_; }

protected:
    void OnEnable() override;

private:
    void BuildRows();
    bool built_ = false;
    bool rowsBuilt_ = false;
};
