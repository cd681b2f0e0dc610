#pragma once

#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"

class NavigationView;

// Keeps, by window name, which full-screen windows want the shared currency bar and which dialogs
// pushed it out of sight; loads the bar on demand, slides it in and out, and turns its four
// buttons into the notifications that open the shops and exchanges. Reset at logout.
class NavigationMediator : public host::TableMediator<NavigationMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "NavigationMediator";
    static constexpr const char* kPath = "UI/Navigation/NavigationView";
    static constexpr float kRise = 49;
    static constexpr float kSlideSeconds = 0.3f;

    NavigationMediator();
    ~NavigationMediator() override;
    static host::InterestTable<NavigationMediator> Interests();

    void ShowNavigation(const std::string& name);
    void doAnimation();
    void doFadeAnimation();
    void Reset() override;

    NavigationView* View() const;
    const std::map<std::string, std::string>& OpenViews() const { return OpenViewCount; }
    const std::map<std::string, std::string>& ClosedViews() const { return CloseViewCount; }
    const glm::vec3& StartPosition() const { return StartPos; }

private:
    void onOpen(const std::string& name);
    void onClose(const std::string& name);
    void onForceOpen();
    void onShow(const std::string& name);
    void onHide(const std::string& name);
    void onClearStack();
    void bindButtons(NavigationView& bar);

    glm::vec3 StartPos{0, 0, 0};
    std::map<std::string, std::string> OpenViewCount;
    std::map<std::string, std::string> CloseViewCount;
    host::TweenHandle mySequence1;
    host::TweenHandle mySequence2;
    host::Handle<NavigationView> view_;
    // The load callback and the animations hold this, so that none reaches a mediator that is gone.
    std::shared_ptr<NavigationMediator*> self_;
};
