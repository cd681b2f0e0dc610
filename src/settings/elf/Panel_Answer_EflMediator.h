#pragma once

#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "settings/elf/HeadDataElf.h"
#include "settings/elf/Panel_Answer_Elf.h"

class ElfProxy;

// The answer tab: the conversation since start-up, each question the player's line followed by
// the assistant's answer, redrawn whole at every question.
class Panel_Answer_EflMediator : public host::TableMediator<Panel_Answer_EflMediator> {
public:
    static constexpr const char* NAME = "Panel_Answer_EflMediator";
    static constexpr float heightInterval = 5;
    static constexpr float kGridWidth = 938;
    // An answer at least this high is scrolled to its start instead of the bottom.
    static constexpr float kViewHeight = 467;

    Panel_Answer_EflMediator();
    static host::InterestTable<Panel_Answer_EflMediator> Interests();

    Panel_Answer_Elf* View() const { return mView.Get(); }
    const std::vector<host::Handle<host::GameObject>>& List_Item_Dialoge() const {
        return List_Item_Dialoge_;
    }

    std::vector<HeadDataElf> List_Data;

private:
    void OnOpen(const host::Notification& notification);
    void Redraw();

    host::Handle<Panel_Answer_Elf> mView;
    std::vector<host::Handle<host::GameObject>> List_Item_Dialoge_;
    ElfProxy* mProxy = nullptr;
};
