#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "settings/elf/ElfView.h"

class ElfProxy;

// The assistant window: opens on the hot topics or on an answer to a keyword, asks what the player
// types or picks from the keys asked before, and shows the pictures answer links open. The keys
// asked outlive the window and the logins.
class ElfMediator : public host::TableMediator<ElfMediator> {
public:
    static constexpr const char* NAME = "ElfMediator";
    static constexpr const char* kPath = "UI/ElfUI/ElfView";

    ElfMediator();
    ~ElfMediator() override;
    static host::InterestTable<ElfMediator> Interests();

    ElfView* View() const { return mView.Get(); }
    std::int32_t CurTabIndex() const { return curTabIndex; }
    // Shows the tab.
    void CurTabIndex(std::int32_t tab);
    // Sets the key to ask and asks it.
    void CurKey(const std::string& key);

    std::vector<std::string> List_Str_Keys;

private:
    void OnOpen(const host::Notification& notification);
    void OnClose();
    void OnOpenPic(const std::vector<std::string>& picture);
    void OnLoaded(ElfView& view, const std::any& body);
    void BindControls(ElfView& view);
    void ShowTab();
    void Ask();
    void AskTyped();
    void ToggleKeys();
    void HidePic();
    ElfProxy* MProxy();

    std::int32_t curTabIndex = 0;
    std::string curKey;
    host::Handle<ElfView> mView;
    std::vector<host::Handle<host::GameObject>> List_GO_Keys;
    ElfProxy* mProxy = nullptr;
    std::shared_ptr<ElfMediator*> self_;
};
