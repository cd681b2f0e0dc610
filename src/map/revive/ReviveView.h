#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Template;
class Text;
}  // namespace host

// The revive window: the killer, the revive ways of the scene, the revive counts, and the
// shortcuts to growing stronger.
class ReviveView : public DeclaredView<ReviveView> {
public:
    static constexpr const char* kAssetName = "ReviveView";
    static constexpr const char* kPath = "UI/Revive/ReviveView";
    static constexpr const char* kRecommendPath = "UI/Revive/BtnRecommendReviveTemplate";
    using RecommendOnClick = std::function<void(std::int32_t windowId)>;

    host::Text* m_curSceneReviveCount = nullptr;
    host::Text* m_killer = nullptr;
    host::Text* m_reliveTip = nullptr;
    host::Button* m_btnClose = nullptr;
    host::Button* m_btnJNLP = nullptr;
    host::Button* m_btnLSPY = nullptr;
    host::Button* m_btnZBDZ = nullptr;
    host::Button* m_btnWYBQ = nullptr;
    // Found or made by BindParts.
    host::GameObject* m_btnParent = nullptr;
    host::GameObject* btnRoot = nullptr;
    // The recommendation button's template, loaded with the parts; none when the package lacks it.
    std::shared_ptr<const host::Template> btnRecommendTemplate;

    static auto Widgets() {
        using V = ReviveView;
        return std::array{
            Widget<&V::m_curSceneReviveCount>("CurSceneCount"),
            Widget<&V::m_killer>("Content"),
            Widget<&V::m_reliveTip>("ReliveTip"),
            Widget<&V::m_btnClose>("ButtonSet/ButtonClose"),
            Widget<&V::m_btnJNLP>("ButtonSet/BtnJNLP"),
            Widget<&V::m_btnLSPY>("ButtonSet/BtnLSPY"),
            Widget<&V::m_btnZBDZ>("ButtonSet/BtnZBDZ"),
            Widget<&V::m_btnWYBQ>("ButtonSet/BtnWYBQ"),
        };
    }

    void BindParts();
    void ClearButtons();
    // A recommendation button under btnRoot: the icon, the name and its click.
    void AddRecommend(const std::string& icon, const std::string& name, std::function<void()> click);
    void ClearRecommends();

    static void OnClickJNLP();
    static void OnClickLSPY();
    static void OnClickZBDZ();
    static void OnClickWYBQ();

    std::vector<host::Handle<host::GameObject>> m_buttonList;
    host::Handle<host::GameObject> m_button;
    host::Handle<host::Text> m_timeCounter;
    std::function<void()> m_close;
    RecommendOnClick recommendOnClick;

private:
    std::vector<host::Handle<host::GameObject>> recommends_;
};
