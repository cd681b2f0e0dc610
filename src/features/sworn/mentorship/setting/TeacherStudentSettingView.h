/*
 * Declares the widgets of the question screen and where they sit in the template. The answer
 * buttons carry no logic here: the mediator attaches a model setter to each, and the view only
 * switches panels and writes texts. One answer count drives both the progress marks and the
 * visible panel.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class InputField;
}  // namespace host

// The six questions asked before a player without a relation is matched, one panel at a time,
// with a mark lit for each answered question and the current one.
class TeacherStudentSettingView : public DeclaredView<TeacherStudentSettingView> {
public:
    static constexpr const char* kAssetName = "TSSettingTemplate";
    static constexpr const char* kPath = "UI/TeacherStudent/TSSettingTemplate";

    // The player's own gender, the first question; its two buttons lead to setMyTSGender.
    host::Button* btnTSGenderMale = nullptr;
    host::Button* btnTSGenderFemale = nullptr;
    // The gender wished for in the partner, kept apart from the player's own through
    // setWishTSGender.
    host::Button* btnTSMale = nullptr;
    host::Button* btnTSFemale = nullptr;
    // The four type buttons pair by position with the captions in showContent and with Type1 to
    // Type4 in the mediator, so their order matters in both places.
    host::Button* btnTSType1 = nullptr;
    host::Button* btnTSType2 = nullptr;
    host::Button* btnTSType3 = nullptr;
    host::Button* btnTSType4 = nullptr;
    // Age captions are the same for both sides, unlike the type captions.
    host::Button* btnTSAge1 = nullptr;
    host::Button* btnTSAge2 = nullptr;
    host::Button* btnTSAge3 = nullptr;
    // Chooses partners nearby; its Text child is also where the mediator writes the city once the
    // address arrives.
    host::Button* btnTSGPS1 = nullptr;
    host::Button* btnTSGPS2 = nullptr;
    // Calls setConfirmGPS on the model, a separate step from choosing one of the two options
    // above.
    host::Button* btnGPSConfirm = nullptr;
    // Read by the mediator on confirmation; an empty text is refused there with a tip.
    host::InputField* inputAnnouncement = nullptr;
    host::Button* btnInputConfirm = nullptr;
    // Its children are the progress marks, addressed by index, so their order in the template has
    // to follow the questions.
    host::GameObject* tranProgress = nullptr;
    // Its children are switched by index in setContent but looked up by name in Question and
    // showContent. The template's child order therefore has to match kPanels, or the visible panel
    // and the logged question would differ.
    host::GameObject* tranTSContent = nullptr;
    host::Button* btnClose = nullptr;

    // The panel names in these paths are the same ones as in kPanels; renaming a panel in the
    // template means changing both, and the names used in showContent as well.
    static auto Widgets() {
        using V = TeacherStudentSettingView;
        return std::array{
            Widget<&V::btnTSGenderMale>("TSContent/YourTSGender/BtnTSGenderMale"),
            Widget<&V::btnTSGenderFemale>("TSContent/YourTSGender/BtnTSGenderFemale"),
            Widget<&V::btnTSMale>("TSContent/WishTSGender/BtnTSMale"),
            Widget<&V::btnTSFemale>("TSContent/WishTSGender/BtnTSFemale"),
            Widget<&V::btnTSType1>("TSContent/WishTSType/BtnTSType1"),
            Widget<&V::btnTSType2>("TSContent/WishTSType/BtnTSType2"),
            Widget<&V::btnTSType3>("TSContent/WishTSType/BtnTSType3"),
            Widget<&V::btnTSType4>("TSContent/WishTSType/BtnTSType4"),
            Widget<&V::btnTSAge1>("TSContent/WishTSAge/BtnTSAge1"),
            Widget<&V::btnTSAge2>("TSContent/WishTSAge/BtnTSAge2"),
            Widget<&V::btnTSAge3>("TSContent/WishTSAge/BtnTSAge3"),
            Widget<&V::btnTSGPS1>("TSContent/WishGPS/BtnTSGPS1"),
            Widget<&V::btnTSGPS2>("TSContent/WishGPS/BtnTSGPS2"),
            Widget<&V::btnGPSConfirm>("TSContent/WishGPS/BtnGPSConfirm"),
            Widget<&V::inputAnnouncement>("TSContent/Announcement/InputAnnouncement"),
            Widget<&V::btnInputConfirm>("TSContent/Announcement/BtnInputConfirm"),
            ObjectAt<&V::tranProgress>("TranProgress"),
            ObjectAt<&V::tranTSContent>("TSContent"),
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The question panels, in question order.
    static constexpr std::array<const char*, 6> kPanels = {"YourTSGender", "WishTSGender", "WishTSType",
                                                           "WishTSAge",    "WishGPS",      "Announcement"};

    void showView(const TeacherStudentProxy::Setting& answers, bool teacherSide);
    void showProgress(std::size_t answered);
    void showContent(bool teacherSide);
    void setContent(std::size_t answered);
    // The question text of a panel; the first panel's is its template's own.
    std::string Question(std::size_t panel);
};
