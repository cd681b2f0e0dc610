#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Animator;
class GameObject;
class Image;
}  // namespace host

// The kill streak: a number of digit sprites under its root and, from a streak of 2, its title.
class MainCampkillcountPanel : public DeclaredView<MainCampkillcountPanel> {
public:
    static constexpr const char* kAssetName = "MainCampkillcountPanel";
    static constexpr const char* kPath = "UI/MainUI/MainCampkillcountPanel";

    host::GameObject* m_GoNumRoot = nullptr;
    host::Animator* m_AniContainer = nullptr;
    host::Image* m_ImgTitle = nullptr;

    static auto Widgets() {
        using V = MainCampkillcountPanel;
        return std::array{Widget<&V::m_ImgTitle>("Container/ImgTitle")};
    }

    // Declares the widgets and finds the number's root and the animator; once.
    void BindParts();
};
