#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/guild/notice/GangNoticeView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class GangProxy;

// The editor of the own guild's declaration (type 0) or notice (type 1). Who may edit is the
// opener's question; the server has the last word and the editor does not wait for it.
class GangNoticeViewMediator : public host::TableMediator<GangNoticeViewMediator> {
public:
    static constexpr const char* NAME = "GangNoticeViewMediator";
    static constexpr std::int32_t kDeclaration = 0;
    static constexpr std::int32_t kNotice = 1;
    // The characters the counter assumes the field takes.
    static constexpr std::int32_t kCharacters = 30;

    GangNoticeViewMediator();
    ~GangNoticeViewMediator() override;
    static host::InterestTable<GangNoticeViewMediator> Interests();

    void OnOpen(std::int32_t type);
    void OnConfirm();
    void Close();
    // 30 less the text's length in 16-bit units.
    static std::int32_t WordsLeft(const std::string& text);

    GangNoticeView* viewUI() const { return view_.Get(); }

    GangProxy* mProxy = nullptr;
    std::int32_t curType = -1;

private:
    void Fill();
    void BindControls();
    void SetLabels();
    void DrawCounter(const std::string& text);

    host::Handle<GangNoticeView> view_;
    std::shared_ptr<GangNoticeViewMediator*> self_;
};
