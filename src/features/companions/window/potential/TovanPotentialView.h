/*
 * Keeps the widgets of the potential tab as plain public pointers and pairs those found in the
 * layout with their child paths in one table. BindParts fills them, then attaches the head, the
 * skill slots, the lock item cell and the study cell, which have pointers of their own. The
 * mediator reads and writes these members directly, so BindParts has to run on a view before its
 * controls are bound or its texts are filled.
 */
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
class TovanHeadItem;
class TovanSkillItem;
namespace host {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace host

// The potential tab of the companion window: the companion's passive-skill slots with the lock
// bar, and the grid of the skills of one grade with the study panel of the one picked.
class TovanPotentialView : public DeclaredView<TovanPotentialView> {
public:
    static constexpr const char* kAssetName = "TovanPotentialView";
    static constexpr const char* kPath = "UI/TovanView/TovanPotentialView";
    // A minimum, not a limit: BindParts takes every child the layout has and makes more only until
    // there are six. With four in the layout it adds slot4 and slot5.
    static constexpr std::size_t kSlots = 6;

    // Hidden as a whole while the player has no companions.
    host::GameObject* Content = nullptr;
    host::GameObject* headObject = nullptr;
    host::Text* txt_tovan_name = nullptr;
    host::Text* txt_tovan_pingFen = nullptr;
    // Its children become the slots in child order, so child 0 shows the first passive skill.
    host::GameObject* skillInfoListObject = nullptr;
    host::Text* txt_tovan_skillName = nullptr;
    host::Text* txt_tovan_skillExplain = nullptr;
    host::GameObject* costItemParent = nullptr;
    // Reads owned/needed, with the owned part in red when it falls short or is 0.
    host::Text* txt_itemCount = nullptr;
    // Shown while the lock items owned are 0 or fewer than the present locks need.
    host::Button* addBtn = nullptr;
    host::Button* btn_lock = nullptr;
    host::Text* txt_tovan_lockCount = nullptr;
    host::Toggle* tog_lower = nullptr;
    host::Toggle* tog_high = nullptr;
    host::Toggle* showToggle = nullptr;
    // The mediator counts and reuses every child here as a grid cell, so other objects must not be
    // parented to it.
    host::GameObject* skillParent = nullptr;
    // Lies beside skillParent, not in it, so that the template is never counted as a cell.
    host::GameObject* skillCell = nullptr;
    // This and gb_noHave take turns: Grid shows one and hides the other, by whether the grade has
    // a skill to list.
    host::GameObject* gb_have = nullptr;
    host::GameObject* gb_noHave = nullptr;
    host::GameObject* studySkillObject = nullptr;
    host::Text* txt_study_skillName = nullptr;
    host::Text* txt_study_skillState = nullptr;
    host::Text* txt_study_skillExplain = nullptr;
    host::GameObject* gb_alreadyLearn = nullptr;
    // Shown for an unlearned skill whose book is not owned; with a book in hand btn_learn takes
    // its place, and a learned skill shows neither.
    host::Button* btn_tuJing = nullptr;
    host::Button* btn_learn = nullptr;
    host::GameObject* gb_helpTip = nullptr;
    host::Button* btn_help = nullptr;
    host::Button* btn_helpClose = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_prompt1 = nullptr;
    host::Text* txt_prompt2 = nullptr;
    host::Text* txt_prompt3 = nullptr;
    host::Text* txt_noHave = nullptr;
    host::Text* txt_tab_lower = nullptr;
    host::Text* txt_tab_high = nullptr;
    host::Text* txt_btn_tuJing = nullptr;
    host::Text* txt_btn_alreadyLearn = nullptr;
    host::Text* txt_lock_prompt = nullptr;
    host::Text* txt_btn_lock = nullptr;
    host::Text* txt_btn_learn = nullptr;

    // Found or made by BindParts.
    TovanHeadItem* tovanHeadItem = nullptr;
    // Index i shows the companion's passive skill i. A list that is not empty is left alone by
    // BindParts, so slots are not added twice.
    std::vector<TovanSkillItem*> skillInfoList;
    ItemCellView* costItem = nullptr;
    TovanSkillItem* study_skillItem = nullptr;

    static auto Widgets() {
        using V = TovanPotentialView;
        // The array's type is deduced from its entries, so ObjectAt and Widget must yield the same
        // type. A new member needs an entry here, or it stays null.
        return std::array{
            ObjectAt<&V::Content>("Content"),
            ObjectAt<&V::headObject>("Content/tovanHeadItem"),
            Widget<&V::txt_tovan_name>("Content/txt_tovan_name"),
            Widget<&V::txt_tovan_pingFen>("Content/txt_tovan_pingFen"),
            ObjectAt<&V::skillInfoListObject>("Content/skillInfoList"),
            Widget<&V::txt_tovan_skillName>("Content/txt_tovan_skillName"),
            Widget<&V::txt_tovan_skillExplain>("Content/txt_tovan_skillExplain"),
            ObjectAt<&V::costItemParent>("Content/costItem"),
            Widget<&V::txt_itemCount>("Content/txt_itemCount"),
            Widget<&V::addBtn>("Content/addBtn"),
            Widget<&V::btn_lock>("Content/btn_lock"),
            Widget<&V::txt_tovan_lockCount>("Content/txt_tovan_lockCount"),
            Widget<&V::tog_lower>("Content/tog_lower"),
            Widget<&V::tog_high>("Content/tog_high"),
            Widget<&V::showToggle>("Content/showToggle"),
            ObjectAt<&V::gb_have>("Content/gb_have"),
            ObjectAt<&V::skillParent>("Content/gb_have/skillParent"),
            ObjectAt<&V::skillCell>("Content/gb_have/skillCell"),
            ObjectAt<&V::gb_noHave>("Content/gb_noHave"),
            ObjectAt<&V::studySkillObject>("Content/gb_have/study_skillItem"),
            Widget<&V::txt_study_skillName>("Content/gb_have/txt_study_skillName"),
            Widget<&V::txt_study_skillState>("Content/gb_have/txt_study_skillState"),
            Widget<&V::txt_study_skillExplain>("Content/gb_have/txt_study_skillExplain"),
            ObjectAt<&V::gb_alreadyLearn>("Content/gb_have/gb_alreadyLearn"),
            Widget<&V::btn_tuJing>("Content/gb_have/btn_tuJing"),
            Widget<&V::btn_learn>("Content/gb_have/btn_learn"),
            ObjectAt<&V::gb_helpTip>("Content/gb_helpTip"),
            Widget<&V::btn_help>("Content/btn_help"),
            Widget<&V::btn_helpClose>("Content/gb_helpTip/btn_helpClose"),
            Widget<&V::txt_prompt>("Content/txt_prompt"),
            Widget<&V::txt_prompt1>("Content/txt_prompt1"),
            Widget<&V::txt_prompt2>("Content/txt_prompt2"),
            Widget<&V::txt_prompt3>("Content/gb_helpTip/txt_prompt3"),
            Widget<&V::txt_noHave>("Content/gb_noHave/txt_noHave"),
            Widget<&V::txt_tab_lower>("Content/tog_lower/txt_tab_lower"),
            Widget<&V::txt_tab_high>("Content/tog_high/txt_tab_high"),
            Widget<&V::txt_btn_tuJing>("Content/gb_have/btn_tuJing/txt_btn_tuJing"),
            Widget<&V::txt_btn_alreadyLearn>("Content/gb_have/gb_alreadyLearn/txt_btn_alreadyLearn"),
            Widget<&V::txt_lock_prompt>("Content/txt_lock_prompt"),
            Widget<&V::txt_btn_lock>("Content/btn_lock/txt_btn_lock"),
            Widget<&V::txt_btn_learn>("Content/gb_have/btn_learn/txt_btn_learn"),
        };
    }

    // A tab without its layout still gets its slots, its lock item cell, the study cell and a
    // hidden grid cell template.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Can be called again: each part is made only while its pointer is null or its list is empty.
    // The slot, head, study and template objects are used without a null check, so they must exist
    // once DeclareWidgets returns.
    void BindParts();
};
