#pragma once

#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class FriendFunctionProxy;
class FriendWishView;

// Friends' wishes: the first queued wish in its pop-up, answered with an egg or flowers or skipped,
// and the effect over the screen when a friend answers the player's own wish (one per 30 s).
class FriendWishViewMediator : public host::TableMediator<FriendWishViewMediator> {
public:
    static constexpr const char* NAME = "FriendWishViewMediator";
    static constexpr float kEffectPause = 30.0f;

    FriendWishViewMediator();
    ~FriendWishViewMediator() override;
    static host::InterestTable<FriendWishViewMediator> Interests();

    FriendFunctionProxy* friendFunctionProxy = nullptr;
    bool isPlayEffect = true;
    FriendWishView* viewUI() const { return viewUI_.Get(); }

    void InitView();
    void InitUIEvent();
    void InitLocalizationText();
    void HideUI();
    void PlayTeXiao(const std::string& name);

private:
    void OnShow();
    void OnLoaded(FriendWishView& loaded);

    host::Handle<FriendWishView> viewUI_;
    std::shared_ptr<FriendWishViewMediator*> self_;
};
