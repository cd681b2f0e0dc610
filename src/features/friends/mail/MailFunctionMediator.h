#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}
class MailFunctionView;

// The mail panel inside the frame: it lists the box, shows the selected mail, takes and deletes,
// and turns every change of the box into the mail red-point notifications, open or not.
class MailFunctionMediator : public host::TableMediator<MailFunctionMediator> {
public:
    static constexpr const char* NAME = "MailFunctionMediator";

    MailFunctionMediator();
    ~MailFunctionMediator() override;
    static host::InterestTable<MailFunctionMediator> Interests();

    MailFunctionView* view() const { return view_.Get(); }

    void OnClickGet();
    void OnClickGetAll();
    void OnClickDelete();
    void CheckShowMailRed();

private:
    void OnOpen();
    void OnClose(bool destroy);
    void OnRefresh(std::int32_t kind);
    void OnLoaded(MailFunctionView& loaded);
    host::GameObject* Parent();

    host::Handle<MailFunctionView> view_;
    // The mail whose taking was last told, so that a later delivery does not tell it again.
    std::int32_t saidTaken_ = 0;
    host::Handle<host::GameObject> m_parent;
    std::shared_ptr<MailFunctionMediator*> self_;
};
