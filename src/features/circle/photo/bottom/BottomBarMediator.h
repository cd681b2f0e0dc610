#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/circle/photo/bottom/BottomBarView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

struct BottomBarContents;

// Opens the bottom bar from the description its opener sends, builds its tabs, strips and cells
// once per view, slides it in and out, and tells the little interface which picture was picked.
class BottomBarMediator : public host::TableMediator<BottomBarMediator> {
public:
    static constexpr const char* NAME = "BottomBarMediator";

    BottomBarMediator();
    ~BottomBarMediator() override;
    static host::InterestTable<BottomBarMediator> Interests();

    BottomBarView* View() const { return m_view.Get(); }

    // A cell was picked: a frame or a sticker tab tells the little interface its picture.
    static void PickItem(std::int32_t kind, const std::string& templatePath, const std::string& picture);

private:
    void OnShow(const std::vector<std::any>& body);
    void OnClose();
    void OnHide();
    void OnShowAgain();
    void OnLeave();
    void Build(BottomBarView& view, const BottomBarContents& contents);

    host::Handle<BottomBarView> m_view;
    std::shared_ptr<BottomBarMediator*> self_;
};
