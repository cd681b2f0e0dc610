#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "features/companions/island/map/KnightIslandView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class KnightIslandProxy;

// Opens the island map window and switches it between the search panel, where the roulette picks
// an island, and the main panel, which shows the island found.
class KnightIslandMediator : public host::TableMediator<KnightIslandMediator> {
public:
    static constexpr const char* NAME = "KnightIslandMediator";

    KnightIslandMediator();
    ~KnightIslandMediator() override;
    static host::InterestTable<KnightIslandMediator> Interests();

    KnightIslandView* view() const { return mView.Get(); }

    void ShowView();
    void ShowUI();
    void OnClickBtn_Close();

private:
    void Shown(KnightIslandView& shown);
    void OnMainRandom(const glm::vec3& from);
    void OnRerandomOut();
    void OnMainEnter() {}
    void OpenSearch();
    KnightIslandProxy* Proxy();

    host::Handle<KnightIslandView> mView;
    KnightIslandProxy* mProxy = nullptr;
    std::shared_ptr<KnightIslandMediator*> self_;
};
