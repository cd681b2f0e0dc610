/*
 * Binds one option's four text lines and its toggle, then gathers the lines into an array so that
 * they can be reached by index.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// One vow option of the wedding confirmation: its four lines and the toggle that picks it.
class WeddingWordsTemplateView : public DeclaredCell<WeddingWordsTemplateView> {
public:
    // Holds null pointers until OnBound fills it; the order follows Content/1 to Content/4, so
    // index 0 is m_text1 and index 3 is m_text4.
    std::array<host::Text*, 4> m_textList{};
    host::Toggle* m_toggle = nullptr;
    host::Text* m_text1 = nullptr;
    host::Text* m_text2 = nullptr;
    host::Text* m_text3 = nullptr;
    host::Text* m_text4 = nullptr;

    static auto Widgets() {
        using V = WeddingWordsTemplateView;
        return std::array{
            Widget<&V::m_text1>("Content/1"), Widget<&V::m_text2>("Content/2"),
            Widget<&V::m_text3>("Content/3"), Widget<&V::m_text4>("Content/4"),
            Widget<&V::m_toggle>(""),
        };
    }

protected:
    void Awake() override { Bind(); }
    void OnBound() override { m_textList = {m_text1, m_text2, m_text3, m_text4}; }
};
