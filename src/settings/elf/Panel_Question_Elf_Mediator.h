#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "settings/elf/ElfPo.h"
#include "settings/elf/Panel_Question_Elf.h"

namespace host {
class GameObject;
}
class ElfProxy;

// The hot-topic tab: the topics of the role's level on the left, and for the chosen topic its
// question groups, each question a button that asks its first keyword.
class Panel_Question_Elf_Mediator : public host::TableMediator<Panel_Question_Elf_Mediator> {
public:
    static constexpr const char* NAME = "Panel_Question_Elf_Mediator";
    static constexpr float heightInterval = 5;

    Panel_Question_Elf_Mediator();
    static host::InterestTable<Panel_Question_Elf_Mediator> Interests();

    Panel_Question_Elf* View() const { return mView.Get(); }
    const std::vector<host::Handle<host::GameObject>>& List_Template() const { return List_Template_; }

    std::vector<ElfPo> list_ElfPo;
    ElfPo curPo;
    std::vector<std::string> List_SubTitleName;
    std::vector<std::vector<std::int32_t>> List_SutTitle_ID;

private:
    void OnOpen(const host::Notification& notification);
    void OnToggleLeft(const ElfPo& po);
    void FillGroups();
    void Layout();
    ElfProxy* MProxy();

    host::Handle<Panel_Question_Elf> mView;
    std::vector<host::Handle<host::GameObject>> List_Template_;
    ElfProxy* mProxy = nullptr;
};
