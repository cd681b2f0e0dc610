#pragma once

#include <memory>

#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class RedEnvelopeProxy;
class RedEnvelopeTakeView;

// Asks for a key envelope's word before grabbing it: the right word grabs and closes the screen,
// a wrong one tips and leaves it open for another try.
class RedEnvelopeTakeMediator : public host::TableMediator<RedEnvelopeTakeMediator> {
public:
    static constexpr const char* NAME = "RedEnvelopeTakeMediator";
    static constexpr const char* kPath = "UI/RedEnvelope/RedEnvelopeTakeTemplate";

    RedEnvelopeTakeMediator();
    ~RedEnvelopeTakeMediator() override;
    static host::InterestTable<RedEnvelopeTakeMediator> Interests();

    RedEnvelopeTakeView* view() const { return view_.Get(); }
    RedEnvelopeProxy* redEnvelopeProxy = nullptr;

private:
    void OnOpen(const RedEnvelopeVO& vo);
    void OnViewReady(RedEnvelopeTakeView& view, const RedEnvelopeVO& vo);
    void bindEvent(const RedEnvelopeVO& vo);
    void Close(bool animated);

    host::Handle<RedEnvelopeTakeView> view_;
    std::shared_ptr<RedEnvelopeTakeMediator*> self_;
};
