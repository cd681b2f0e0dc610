#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}
class MailView;

// The mail window's frame: it opens on the chat bar's mail button, selects its one tab (which
// opens the mail panel), keeps the tab's red point and closes.
class MailMediator : public host::TableMediator<MailMediator> {
public:
    static constexpr const char* NAME = "MailMediator";

    MailMediator();
    ~MailMediator() override;
    static host::InterestTable<MailMediator> Interests();

    std::vector<std::string> m_tabNotifiOpenList;
    std::vector<std::string> m_tabNotifiCloseList;
    std::vector<std::string> m_titleList;
    std::int32_t m_curIndex = 0;

    MailView* view() const { return view_.Get(); }
    void OnClickTab(host::GameObject* tab, std::int32_t index, bool selected);
    void ClickOnClose();
    void SetRedPoint();

private:
    void OnOpen();
    void OnRedPoint();
    void OnLoaded(MailView& loaded);

    host::Handle<MailView> view_;
    std::shared_ptr<MailMediator*> self_;
};
