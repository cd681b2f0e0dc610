#pragma once

#include <memory>

#include "features/marriage/invitation/MarryInvitationView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

struct NewItemPo;

// The invitation card: opens on each invitation on its first page, turns to the blessing page and
// back, sends the congratulations with the gift, walks to the matchmaker, and closes when the
// invitation is withdrawn.
class MarryInvitationMediator : public host::TableMediator<MarryInvitationMediator> {
public:
    static constexpr const char* NAME = "MarryInvitationMediator";
    static constexpr const char* kClanAtlas = "SpriteSheet/marry_dress_ui";

    MarryInvitationMediator();
    ~MarryInvitationMediator() override;
    static host::InterestTable<MarryInvitationMediator> Interests();

    MarryInvitationView* M_MarryInvitationView() const { return view_.Get(); }
    // The gift's row, looked up the first time a card is filled and kept.
    const NewItemPo* m_itemPo = nullptr;

    void Close();
    void GoTo();
    void Con();
    void Cancel();
    void Sure();
    void OnClickShowItemDetail();

private:
    void ShowMarryInvitationView();
    void OnParcelChanged();
    void Bind(MarryInvitationView& view);
    void Fill();
    void SetPhotos();
    void SetItem();
    void RefreshItemCell();
    bool HasGift() const;

    host::Handle<MarryInvitationView> view_;
    std::shared_ptr<MarryInvitationMediator*> self_;
};
