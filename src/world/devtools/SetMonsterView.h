/*
 * Declares the placement window's widget pointers and the table that ties each one to its place in
 * the window's layout. The pointers start null and are usable once DeclareWidgets has run. The
 * inputs hold raw text, which SetMonsterProxy::AddMonster parses and checks when the add button is
 * clicked.
 */
#pragma once

#if CLIENT_DEV_TOOLS

#include <array>

#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The monster placement window: the placement's inputs and the add, export, read and close
// buttons. The last four inputs are read but not used.
class SetMonsterView : public DeclaredView<SetMonsterView> {
public:
    static constexpr const char* kAssetName = "SetMonsterView";

    host::InputField* Monsterid = nullptr;
    host::InputField* Priority = nullptr;
    host::InputField* DalayEnter = nullptr;
    host::InputField* DirectTrigger = nullptr;
    host::InputField* Groupid = nullptr;
    host::InputField* Interval = nullptr;
    // Yaw in degrees, needed for a single monster; a group gets random yaws instead.
    host::InputField* Rotate = nullptr;
    // An empty, non-numeric or below-one count is taken as 1.
    host::InputField* MonsterNum = nullptr;
    // Half the side of the square around the hero in which a group is scattered; needed only for a
    // count above 1.
    host::InputField* MonsterRange = nullptr;
    host::InputField* Tag = nullptr;
    host::InputField* ActiveRangeSize = nullptr;
    host::InputField* AiBehaviour = nullptr;
    host::InputField* Pathname = nullptr;
    host::InputField* PathType = nullptr;
    host::Button* AddMonsterBtn = nullptr;
    host::Button* ExportXMLBtn = nullptr;
    host::Button* ReadXMLBtn = nullptr;
    host::Button* CloseBtn = nullptr;

    static auto Widgets() {
        // The array type is deduced from the entries, so each Widget call must yield the same
        // type. A new widget needs both a field and an entry here.
        return std::array{
            Widget<&SetMonsterView::Monsterid>("Bg/SetBase/Monsterid"),
            Widget<&SetMonsterView::Priority>("Bg/SetBase/Priority"),
            Widget<&SetMonsterView::DalayEnter>("Bg/SetBase/DalayEnter"),
            Widget<&SetMonsterView::DirectTrigger>("Bg/SetBase/DirectTrigger"),
            Widget<&SetMonsterView::Groupid>("Bg/SetBase/Groupid"),
            Widget<&SetMonsterView::Interval>("Bg/SetBase/Interval"),
            Widget<&SetMonsterView::Rotate>("Bg/SetBase/Rotate"),
            Widget<&SetMonsterView::MonsterNum>("Bg/SetBase/MonsterNum"),
            Widget<&SetMonsterView::MonsterRange>("Bg/SetBase/MonsterRange"),
            Widget<&SetMonsterView::Tag>("Bg/SetBase/Tag"),
            Widget<&SetMonsterView::ActiveRangeSize>("Bg/SetBase/ActiveRangeSize"),
            Widget<&SetMonsterView::AiBehaviour>("Bg/SetBase/AiBehaviour"),
            Widget<&SetMonsterView::Pathname>("Bg/SetBase/Pathname"),
            Widget<&SetMonsterView::PathType>("Bg/SetBase/PathType"),
            Widget<&SetMonsterView::AddMonsterBtn>("Bg/ButtonGroup/AddMonsterBtn"),
            Widget<&SetMonsterView::ExportXMLBtn>("Bg/ButtonGroup/ExportXMLBtn"),
            Widget<&SetMonsterView::ReadXMLBtn>("Bg/ButtonGroup/ReadXMLBtn"),
            Widget<&SetMonsterView::CloseBtn>("Bg/Button"),
        };
    }
};

#endif
