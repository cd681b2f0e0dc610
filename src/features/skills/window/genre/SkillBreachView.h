#pragma once

#include <array>

#include "core/records/SchoolSkillPo.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The success display of a genre skill breakthrough: the skill before and after with the old and
// the new cap, revealed by a 1.4 s sequence of fades, fills, scales and effects. A tap on its mask
// closes it once the sequence has run.
class SkillBreachView : public DeclaredView<SkillBreachView> {
public:
    // The sequence: 0.2 + 0.5 + 0.3 + 0.2 + 0.2 seconds.
    static constexpr float kSequenceSeconds = 1.4f;

    host::Button* btn_mask = nullptr;
    host::Image* img_bg = nullptr;
    host::Image* img_sanzi = nullptr;
    host::Image* img_zi = nullptr;
    host::Image* img_guang = nullptr;
    host::Image* gb_texiao = nullptr;
    host::Image* gb_content = nullptr;
    host::Image* gb_old = nullptr;
    host::Image* gb_new = nullptr;
    host::Image* img_old_icon = nullptr;
    host::Text* txt_old_name = nullptr;
    host::Text* txt_old_level = nullptr;
    host::Image* img_new_icon = nullptr;
    host::Text* txt_new_name = nullptr;
    host::Text* txt_new_level = nullptr;
    host::Image* gb_old_text = nullptr;
    host::Image* gb_new_text = nullptr;
    host::Image* gb_new_text_effect = nullptr;

    static auto Widgets() {
        using V = SkillBreachView;
        return std::array{
            Widget<&V::btn_mask>("btn_mask"),
            Widget<&V::img_bg>("img_bg"),
            Widget<&V::img_sanzi>("img_sanzi"),
            Widget<&V::img_zi>("img_zi"),
            Widget<&V::img_guang>("img_guang"),
            Widget<&V::gb_texiao>("gb_texiao"),
            Widget<&V::gb_content>("gb_content"),
            Widget<&V::gb_old>("gb_content/gb_old"),
            Widget<&V::gb_new>("gb_content/gb_new"),
            Widget<&V::img_old_icon>("gb_content/gb_old/img_old_icon"),
            Widget<&V::txt_old_name>("gb_content/gb_old/txt_old_name"),
            Widget<&V::gb_old_text>("gb_content/gb_old/gb_old_text"),
            Widget<&V::txt_old_level>("gb_content/gb_old/gb_old_text/txt_old_level"),
            Widget<&V::img_new_icon>("gb_content/gb_new/img_new_icon"),
            Widget<&V::txt_new_name>("gb_content/gb_new/txt_new_name"),
            Widget<&V::gb_new_text>("gb_content/gb_new/gb_new_text"),
            Widget<&V::txt_new_level>("gb_content/gb_new/gb_new_text/txt_new_level"),
            Widget<&V::gb_new_text_effect>("gb_content/gb_new/gb_new_text/UI_liuguang"),
        };
    }

    bool isPlayAni = false;
    bool isPlayOldAni = false;
    bool isPlayNewAni = false;

    // Shows the view for the row and starts the sequence; nothing for no row.
    void BreachSucceed(const SchoolSkillPo* schoolSkillPo);
    void ClearData();
    void MaskOnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayTeXiao();
    void PlayTeXiaoEnd();
    void ScaleGroups(float to, void (SkillBreachView::*next)());
};
