#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "features/friends/mail/MailVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// One row of the mail list: the shortened title, the date, the read and red marks and whether a
// gift waits. A cell of the list's pool: it draws whichever mail the list binds to it.
class MailToggleView : public DeclaredCell<MailToggleView, DynamicInfinityItem> {
public:
    static constexpr const char* kTemplate = "UI/SocialConnections/MailFunction/MailCellTemplate";
    static constexpr const char* kType = "MailToggleView";
    static constexpr std::size_t Max_Title = 7;

    host::Toggle* m_toggle = nullptr;
    host::Text* m_title = nullptr;
    host::Text* m_time = nullptr;
    host::Image* m_giftHigh = nullptr;
    host::Image* m_giftDark = nullptr;
    host::Image* m_read = nullptr;
    host::Image* m_unread = nullptr;
    host::Image* m_red = nullptr;

    static auto Widgets() {
        using V = MailToggleView;
        return std::array{
            Widget<&V::m_toggle>(""),
            Widget<&V::m_title>("TextContent/Title"),
            Widget<&V::m_time>("TextContent/Time"),
            Widget<&V::m_giftHigh>("GiftIconHigh"),
            Widget<&V::m_giftDark>("GiftIconDark"),
            Widget<&V::m_read>("MailIcon"),
            Widget<&V::m_unread>("MailIconUnRead"),
            Widget<&V::m_red>("MailRed"),
        };
    }

    const MailRef& M_MailVo() const { return mail_; }
    void ShowAllMail(const MailRef& mail);
    void SetReaded();

    // Whether the bound mail's toggle shows on; the list's choice, asked each time a mail is bound.
    std::function<bool(const MailVO& mail)> isToggled;

    // The first `count` characters (UTF-16 units) and "…" when the text is longer.
    static std::string SetShowCount(const std::string& text, std::size_t count);
    // The local date and time of a creation time: "2019/3/7  09:05".
    static std::string TimeText(std::int32_t createTime);

protected:
    void OnRenderer() override;

private:
    MailRef mail_;
};
