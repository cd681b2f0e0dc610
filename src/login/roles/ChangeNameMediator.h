#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The dialog in which the player gives the role its final name.
class ChangeNameView : public DeclaredView<ChangeNameView> {
public:
    static constexpr const char* kAssetName = "ChangeNameView";
    host::InputField* Input_Name = nullptr;
    host::Button* Btn_RandomName = nullptr;
    host::Button* Btn_CreateRole = nullptr;
    host::Image* roleImage = nullptr;
    host::Image* mask = nullptr;
    host::Text* talkText = nullptr;
    static auto Widgets() {
        return std::array{
            Widget<&ChangeNameView::mask>("mask"),
            Widget<&ChangeNameView::roleImage>("roleImage"),
            Widget<&ChangeNameView::talkText>("talkText"),
            Widget<&ChangeNameView::Input_Name>("Input_Name"),
            Widget<&ChangeNameView::Btn_RandomName>("Btn_RandomName"),
            Widget<&ChangeNameView::Btn_CreateRole>("Btn_CreateRole"),
        };
    }
};

// Opened by a quest step (with the dark mask) or a cutscene (without): offers a random name from
// the name table, refuses empty names and names with a sensitive word locally, and sends the
// rename. The server's acceptance closes it and lets a waiting cutscene go on.
class ChangeNameMediator : public host::TableMediator<ChangeNameMediator> {
public:
    static constexpr const char* NAME = "ChangeNameViewMediator";
    // The longest name in UTF-8 bytes: four Chinese characters or twelve Latin letters.
    static constexpr std::size_t kMaxNameBytes = 12;
    static constexpr float kMaskAlpha = 190.0f / 255.0f;

    ChangeNameMediator();
    ~ChangeNameMediator() override;
    static host::InterestTable<ChangeNameMediator> Interests();

    ChangeNameView* View() const { return view_.Get(); }

    // A family name, then with equal chance a two- or one-character given name of the sex's
    // pools (1 male, any other value female). An empty pool gives an empty part.
    std::string buildRndName(std::int32_t sex) const;
    // The pools from the first five rows of the name table, when still empty.
    void getRandomName();

    // The text cut, one code point at a time from the end, until it fits kMaxNameBytes.
    static std::string FitName(std::string text);

    // The confirm action: the field's text checked locally, then the rename request.
    void OnClcikBtn_CreateRole();
    // The field lost the selection with the pointer at this point (canvas units): inside the
    // confirm button the confirm action runs, so a tap on it while the keyboard is up confirms.
    void DeSelect(glm::vec2 pointer);

    const std::vector<std::string>& FamilyNames() const { return _familyName; }

private:
    void OnShow(bool isMask);
    void OnHide();
    void showView(bool isMask);
    void OnViewLoaded(ChangeNameView& view, bool isMask);
    void hideView();
    void OnClickBtn_RandomName();
    void OnNameChanged(const std::string& text);

    host::Handle<ChangeNameView> view_;
    std::vector<std::string> _familyName;
    std::vector<std::string> _maleTwoName;
    std::vector<std::string> _femaleTwoName;
    std::vector<std::string> _maleOneName;
    std::vector<std::string> _femaleOneName;
    std::shared_ptr<ChangeNameMediator*> self_;
};
