/*
 * Declares the panels as tables that pair a member with a path below the panel's own object. Bind,
 * called from both Awake and Init, fills the members from the table, so whichever runs first makes
 * them usable. Init then resets what the player sees. Members that are absent from a table are set
 * elsewhere: components in OnBound, heads while the screen runs. The pointers are not owned and
 * stay null until bound, which is why the code using them tests them first.
 */
#pragma once

#include <array>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// Declared only, because the panels hold mere pointers to them; the .cpp includes the full types
// where the components are added.
class ItemCellView;
class RoleShowModelView;
namespace host {
class ToggleGroup;
}

// The six step panels of the wedding confirmation screen. Each is a part of that screen, finds its
// parts below its object and puts them back into their first state with Init.

// Step 1: both partners consent, then the certificate's count-down.
class MarryConfirmView1 : public DeclaredCell<MarryConfirmView1> {
public:
    host::Button* m_btnAgree = nullptr;
    host::Button* m_btnUnAgree = nullptr;
    // The place a head is put under. The head itself is held in m_headHusband.
    host::GameObject* m_roleHeadHusband = nullptr;
    host::GameObject* m_roleHeadWife = nullptr;
    host::Text* m_textNameHusband = nullptr;
    host::Text* m_textNameWife = nullptr;
    host::Text* m_textSureHusband = nullptr;
    host::Text* m_textSureWife = nullptr;
    // Not in the table below, because heads are not part of the panel's layout. A handle is used
    // rather than a plain pointer, as a head can be destroyed while the panel lives on.
    host::Handle<host::GameObject> m_headHusband;
    host::Handle<host::GameObject> m_headWife;
    host::GameObject* m_husbandMark = nullptr;
    host::GameObject* m_wifeMark = nullptr;
    host::Text* m_textTimer = nullptr;
    host::GameObject* m_fingerHunsband = nullptr;
    host::GameObject* m_fingerWife = nullptr;
    // Init does not touch this one, so it keeps its last text and visibility until the screen
    // changes them.
    host::Text* m_textPromt = nullptr;

    // Ties each member to its place in the layout. Renaming an object there without changing the
    // path here breaks the link, and a new member needs an entry of its own unless OnBound sets
    // it.
    static auto Widgets() {
        using V = MarryConfirmView1;
        // The array type is deduced, which requires all entries to have one type; component and
        // object entries can therefore stand side by side.
        return std::array{
            Widget<&V::m_btnAgree>("ButtonSet/BtnAgree"),
            Widget<&V::m_btnUnAgree>("ButtonSet/BtnUnAgree"),
            ObjectAt<&V::m_roleHeadHusband>("Spouse/Husband/RoleHeadNode"),
            ObjectAt<&V::m_roleHeadWife>("Spouse/Wife/RoleHeadNode"),
            Widget<&V::m_textNameHusband>("Spouse/Husband/Name"),
            Widget<&V::m_textNameWife>("Spouse/Wife/Name"),
            Widget<&V::m_textSureHusband>("Spouse/Husband/Text"),
            Widget<&V::m_textSureWife>("Spouse/Wife/Text"),
            ObjectAt<&V::m_husbandMark>("Spouse/Husband/Mark"),
            ObjectAt<&V::m_wifeMark>("Spouse/Wife/Mark"),
            Widget<&V::m_textTimer>("TimeCounter"),
            ObjectAt<&V::m_fingerHunsband>("Spouse/Husband/Finger"),
            ObjectAt<&V::m_fingerWife>("Spouse/Wife/Finger"),
            Widget<&V::m_textPromt>("Promt"),
        };
    }
    void Init();

protected:
    // Binds as soon as the object wakes, so the members can be used even before the screen calls
    // Init.
    void Awake() override { Bind(); }
};

// Step 2: the captain picks one of the vow options.
class MarryConfirmView2 : public DeclaredCell<MarryConfirmView2> {
public:
    host::Button* m_btnSure = nullptr;
    host::GameObject* m_wordsContent = nullptr;
    // Set in OnBound from m_wordsContent, hence missing from the table; it stays null when the
    // content is not found.
    host::ToggleGroup* m_wordsNode = nullptr;
    host::GameObject* m_selectedImage = nullptr;
    host::GameObject* m_textPromt = nullptr;

    static auto Widgets() {
        using V = MarryConfirmView2;
        return std::array{
            Widget<&V::m_btnSure>("ButtonSet/BtnSure"),
            ObjectAt<&V::m_wordsContent>("WeddingWords/Viewport/Content"),
            ObjectAt<&V::m_selectedImage>("Selected"),
            ObjectAt<&V::m_textPromt>("Promt"),
        };
    }
    void Init();

protected:
    void Awake() override { Bind(); }
    // Adds the toggle group and hides the marker, both of which need the members from the table.
    void OnBound() override;
};

// Step 3: both put on the wedding dress, shown on the two models; then the photo's count-down.
class MarryConfirmView3 : public DeclaredCell<MarryConfirmView3> {
public:
    host::GameObject* m_roleHusbandNode = nullptr;
    host::GameObject* m_roleWifeNode = nullptr;
    // The model views and m_itemCell below are components that OnBound gets from, or adds to, the
    // nodes the table finds. A missing node leaves its view null.
    RoleShowModelView* m_roleHusband = nullptr;
    RoleShowModelView* m_roleWife = nullptr;
    host::Text* m_textHusband = nullptr;
    host::Text* m_textWife = nullptr;
    // Shown by Init for both partners, as neither has put on the dress when the step begins.
    host::GameObject* m_textHusbandWait = nullptr;
    host::GameObject* m_textWifeWait = nullptr;
    host::Button* m_btnDressOn = nullptr;
    host::GameObject* m_itemNode = nullptr;
    ItemCellView* m_itemCell = nullptr;
    host::GameObject* m_textPromt = nullptr;
    host::Text* m_textTimer = nullptr;

    static auto Widgets() {
        using V = MarryConfirmView3;
        return std::array{
            ObjectAt<&V::m_roleHusbandNode>("RoleNode/Husband/ModelNode/RoleShowModel"),
            ObjectAt<&V::m_roleWifeNode>("RoleNode/Wife/ModelNode/RoleShowModel"),
            Widget<&V::m_textHusband>("RoleNode/Husband/Name/Text"),
            Widget<&V::m_textWife>("RoleNode/Wife/Name/Text"),
            ObjectAt<&V::m_textHusbandWait>("RoleNode/Husband/Wait"),
            ObjectAt<&V::m_textWifeWait>("RoleNode/Wife/Wait"),
            Widget<&V::m_btnDressOn>("ButtonSet/BtnDressOn"),
            ObjectAt<&V::m_itemNode>("Dress/ItemCellView"),
            ObjectAt<&V::m_textPromt>("Promt"),
            Widget<&V::m_textTimer>("TimeCounter"),
        };
    }
    void Init();

protected:
    void Awake() override { Bind(); }
    // Turns the three found nodes into the two model views and the item cell.
    void OnBound() override;
};

// Step 4: the wedding photos of both careers; the captain goes on.
class MarryConfirmView4 : public DeclaredCell<MarryConfirmView4> {
public:
    host::Text* m_textHusbandName = nullptr;
    host::Text* m_textWifeName = nullptr;
    host::Image* m_husbandPhoto = nullptr;
    host::Image* m_wifePhoto = nullptr;
    host::Button* m_btnNext = nullptr;
    // Unlike the prompts of steps 3, 5 and 6, this one is visible from the start, together with
    // the button.
    host::GameObject* m_textPromt = nullptr;

    static auto Widgets() {
        using V = MarryConfirmView4;
        return std::array{
            Widget<&V::m_textHusbandName>("RoleNode/Husband/Name/Text"),
            Widget<&V::m_textWifeName>("RoleNode/Wife/Name/Text"),
            Widget<&V::m_husbandPhoto>("RoleNode/Husband/ModelNode/Image"),
            Widget<&V::m_wifePhoto>("RoleNode/Wife/ModelNode/Image"),
            Widget<&V::m_btnNext>("ButtonSet/BtnNext"),
            ObjectAt<&V::m_textPromt>("Promt"),
        };
    }
    void Init();

protected:
    void Awake() override { Bind(); }
};

// Step 5: the guests, chosen from online friends and guild members.
class MarryConfirmView5 : public DeclaredCell<MarryConfirmView5> {
public:
    host::Button* m_btnSure = nullptr;
    host::Button* m_btnInviteAll = nullptr;
    host::GameObject* m_tabNode = nullptr;
    // The content objects that carry the recycling lists; GuestList attaches a list here or takes
    // over the one already present.
    host::GameObject* m_friendNode = nullptr;
    host::GameObject* m_gangNode = nullptr;
    host::Text* m_textNum = nullptr;
    // The group lies above m_friendNode in the layout (FriendGroup over
    // FriendGroup/Viewport/Content), so hiding it hides the whole friend list. The guild pair is
    // built the same way.
    host::GameObject* m_showFriendGroup = nullptr;
    host::GameObject* m_showGangGroup = nullptr;
    // Takes the place of the two buttons once the guests have been sent.
    host::Text* m_textPromt = nullptr;

    static auto Widgets() {
        using V = MarryConfirmView5;
        return std::array{
            Widget<&V::m_btnSure>("ButtonSet/BtnSure"),
            Widget<&V::m_btnInviteAll>("ButtonSet/BtnInvite"),
            ObjectAt<&V::m_tabNode>("TabNode"),
            ObjectAt<&V::m_friendNode>("FriendGroup/Viewport/Content"),
            ObjectAt<&V::m_gangNode>("GangGroup/Viewport/Content"),
            Widget<&V::m_textNum>("InviteNum"),
            ObjectAt<&V::m_showFriendGroup>("FriendGroup"),
            ObjectAt<&V::m_showGangGroup>("GangGroup"),
            Widget<&V::m_textPromt>("Promt"),
        };
    }
    void Init();

protected:
    void Awake() override { Bind(); }
    // Hides both groups until a tab is selected.
    void OnBound() override;
};

// Step 6: both start the wedding.
class MarryConfirmView6 : public DeclaredCell<MarryConfirmView6> {
public:
    host::Button* m_btnStartWedding = nullptr;
    host::Text* m_textHusbandName = nullptr;
    host::Text* m_textWifeName = nullptr;
    host::GameObject* m_textHusbandWait = nullptr;
    host::GameObject* m_textWifeWait = nullptr;
    host::GameObject* m_roleHeadHusbandNode = nullptr;
    host::GameObject* m_roleHeadWifeNode = nullptr;
    // Like the heads of step 1, these are made while the screen runs and held by handles, separate
    // from the nodes they hang under.
    host::Handle<host::GameObject> m_roleHeadHusband;
    host::Handle<host::GameObject> m_roleHeadWife;
    host::GameObject* m_husbandMark = nullptr;
    host::GameObject* m_wifeMark = nullptr;
    host::GameObject* m_textPromt = nullptr;

    // Paths such as Promt or Spouse/Husband/Mark also occur in other panels. They do not clash,
    // because each panel searches below its own object.
    static auto Widgets() {
        using V = MarryConfirmView6;
        return std::array{
            Widget<&V::m_btnStartWedding>("ButtonSet/BtnStartWedding"),
            Widget<&V::m_textHusbandName>("Spouse/Husband/Name"),
            Widget<&V::m_textWifeName>("Spouse/Wife/Name"),
            ObjectAt<&V::m_textHusbandWait>("Spouse/Husband/Text"),
            ObjectAt<&V::m_textWifeWait>("Spouse/Wife/Text"),
            ObjectAt<&V::m_roleHeadHusbandNode>("Spouse/Husband/RoleHeadNode"),
            ObjectAt<&V::m_roleHeadWifeNode>("Spouse/Wife/RoleHeadNode"),
            ObjectAt<&V::m_husbandMark>("Spouse/Husband/Mark"),
            ObjectAt<&V::m_wifeMark>("Spouse/Wife/Mark"),
            ObjectAt<&V::m_textPromt>("Promt"),
        };
    }
    // Takes back both partners' marks and shows the waiting texts and the start button again, so
    // nothing from an earlier confirmation remains visible.
    void Init();

protected:
    void Awake() override { Bind(); }
};
