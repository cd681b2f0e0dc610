#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "features/friends/mail/MailVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
class MailToggleView;

// The mail panel: the list of mails, the selected mail's title, text and attachments, and the
// take, take-all and delete buttons (each with an active and a greyed form). A box may hold any
// number of mails, so the list draws the rows in view only and reuses their cells as it scrolls.
class MailFunctionView : public DeclaredView<MailFunctionView> {
public:
    static constexpr const char* kAssetName = "MailFunctionView";
    static constexpr const char* kPath = "UI/SocialConnections/MailFunction/MailFunctionView";
    static constexpr glm::vec2 kCellSize{360, 100};
    static constexpr glm::vec2 kCellSpacing{0, 10};
    // The rows a list shows when the screen's layout leaves its viewport no room for one.
    static constexpr int kRowsInView = 5;

    host::Image* m_content = nullptr;
    host::Image* m_nullMail = nullptr;
    host::ToggleGroup* m_listContent = nullptr;
    host::Text* m_contentTitle = nullptr;
    host::Text* m_contentText = nullptr;
    host::Image* m_textContainer = nullptr;
    host::Image* m_itemParent = nullptr;
    host::Button* m_getCan = nullptr;
    host::Image* m_getNo = nullptr;
    host::Button* m_getAllCan = nullptr;
    host::Image* m_getAllNo = nullptr;
    host::Button* m_trash = nullptr;

    static auto Widgets() {
        using V = MailFunctionView;
        return std::array{
            Widget<&V::m_content>("MailContent"),
            Widget<&V::m_nullMail>("NullMail"),
            Widget<&V::m_listContent>("MailList/Scroll View/Viewport/Content"),
            Widget<&V::m_contentTitle>("MailContent/ContentTitle/Image/Text"),
            Widget<&V::m_contentText>("MailContent/Scroll View/Viewport/Content/Content"),
            Widget<&V::m_textContainer>("MailContent/Scroll View/Viewport/Content"),
            Widget<&V::m_itemParent>("MailContent/ItemScroll/Viewport/Content"),
            Widget<&V::m_getCan>("MailContent/ButtonSet/ButtonGet/Can"),
            Widget<&V::m_getNo>("MailContent/ButtonSet/ButtonGet/No"),
            Widget<&V::m_getAllCan>("MailContent/ButtonSet/ButtonGetAll/Can"),
            Widget<&V::m_getAllNo>("MailContent/ButtonSet/ButtonGetAll/No"),
            Widget<&V::m_trash>("MailContent/ButtonSet/ButtonTrash"),
        };
    }

    std::function<void()> m_actGet;
    std::function<void()> m_actGetAll;
    std::function<void()> m_actDelete;
    // Draws an attachment cell under the parent (the item cell with its tip); none without one.
    std::function<host::GameObject*(host::GameObject& parent, std::int32_t itemId, std::int32_t count)>
        m_makeCell;

    // Binds the widgets and wires the buttons, greyed forms shown; once.
    void Init();
    // The selected mail: a record of the box, kept until another row is chosen.
    const MailRef& M_SelectedMailVo() const { return selected_; }
    // The rows drawn, in the list's order (the rows in view).
    std::vector<MailToggleView*> Rows() const;
    // The mails of the list shown, drawn or not.
    std::size_t MailCount() const { return shown_; }
    std::size_t AttachmentCount() const { return cells_.size(); }

    // Shows the empty-box pane exactly for an empty box; the content pane waits for a selection.
    void ChoosePane(const std::vector<MailRef>& box);
    void RefreshMailAndTemplate(const std::vector<MailRef>& box);
    // A row's toggle went on: its mail becomes the selected one, read and shown with its
    // attachments; the other rows' toggles go off.
    void ToggleOnValueChanged(MailToggleView& row);

    // Reports a mail first shown unread.
    std::function<void(std::int32_t mailId)> m_actRead;

private:
    void ShowAttachments(const MailVO& mail);
    DynamicInfinityListRenderer& MailList();

    bool initialised_ = false;
    MailRef selected_;
    // The mail whose row shows its toggle on; none after the list is drawn again, as the rows'
    // toggles all go off then while the selection stays.
    const MailVO* toggled_ = nullptr;
    std::size_t shown_ = 0;
    host::Handle<DynamicInfinityListRenderer> list_;
    std::vector<host::Handle<host::GameObject>> cells_;
};
