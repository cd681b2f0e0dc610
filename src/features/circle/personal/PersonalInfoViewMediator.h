/*
 * Declares a table-driven mediator that looks after two screens, the personal page and the tag
 * chooser, beside a pointer to the page's model. The record travels as a PersonalInfoVO into the
 * private load steps, while edits leave through the public calls as plain strings. Both screens
 * are held as handles, not owned pointers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/circle/tips/CircleTips.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class AddPerTipsView;
class FPersonInfoView;
class PersonalInfoViewProxy;
struct PersonalInfoVO;

// Opens the personal page on the player's record, checks the line of thanks before 6102 goes
// out, and opens the tag chooser over the page.
class PersonalInfoViewMediator : public host::TableMediator<PersonalInfoViewMediator> {
public:
    static constexpr const char* NAME = "PersonalInfoViewMediator";
    static constexpr const char* kIllegalThanks = "您输入的感谢语包含非法字符！";
    static constexpr const char* kAtlas = "SpriteSheet/friend_ui";

    PersonalInfoViewMediator();
    ~PersonalInfoViewMediator() override;
    static host::InterestTable<PersonalInfoViewMediator> Interests();
    static void RegisterViews();

    // Resolved from the handle at each call, so callers must test for null and fetch it again
    // later, not keep the raw pointer.
    FPersonInfoView* view() const { return view_.Get(); }
    AddPerTipsView* tipsView() const { return m_perTipsView.Get(); }
    bool m_isOn = false;

    void Save(const std::string& info, const std::string& thanks);
    void OpenTipsChooser(const PersonalInfoVO& record);
    void UpdateTips(const std::vector<CircleTips>& list);
    void ToggleSwitch();

private:
    void OnLoad();
    void OnShow(const PersonalInfoVO& record);
    void OnLoaded(FPersonInfoView& loaded, const PersonalInfoVO& record);
    void OnTipsLoaded(AddPerTipsView& loaded);
    PersonalInfoViewProxy* Model();

    PersonalInfoViewProxy* m_pivp = nullptr;
    host::Handle<FPersonInfoView> view_;
    host::Handle<AddPerTipsView> m_perTipsView;
    // Holds a pointer to the mediator, not the mediator: a copy of this keeps the slot alive but
    // does not extend the mediator's life.
    std::shared_ptr<PersonalInfoViewMediator*> self_;
};
