/*
 * Draws one mail into a list row that is reused as the list scrolls. OnRenderer takes the record
 * bound to the cell, ShowAllMail fills the widgets from it, and isToggled then decides the toggle.
 * The record is shared with the box, so SetReaded changes the mail itself as well as the row.
 */
#include "features/friends/mail/MailToggleView.h"

#include "base/time/DateTime.h"
#include "host/scene/GameObject.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"
#include "util/time/ShowTimeUtil.h"

namespace {

std::string Two(std::int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The length in bytes of the UTF-8 sequence that starts with `lead`; 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string MailToggleView::SetShowCount(const std::string& text, std::size_t count) {
    std::size_t units = 0;
    std::size_t at = 0;
    std::size_t cut = std::string::npos;
    while (at < text.size()) {
        // Limited to the bytes left, so a sequence cut off at the end of the text does not carry
        // the position past it.
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        const std::size_t width = length == 4 ? 2 : 1;
        // Only the first overflow sets the cut, and it falls between characters. With a count of
        // 7, "Welcome back" becomes "Welcome…"; six letters followed by a four-byte character are
        // cut before that character, as 6 + 2 exceeds 7.
        if (units + width > count && cut == std::string::npos) cut = at;
        units += width;
        at += length;
    }
    if (units <= count) return text;
    return text.substr(0, cut) + "…";
}

std::string MailToggleView::TimeText(std::int32_t createTime) {
    // Widened before multiplying: 1,500,000,000 times 1000 does not fit in 32 bits.
    const DateTime t = ShowTimeUtil::TicksToDataTime(static_cast<std::int64_t>(createTime) * 1000);
    return std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day) + "  " +
           Two(t.hour) + ":" + Two(t.minute);
}

void MailToggleView::ShowAllMail(const MailRef& mail) {
    Bind();
    // Stored even when null, so Rows in the panel skips this cell; the widgets then keep their
    // previous contents.
    mail_ = mail;
    if (!mail) return;
    // Named after its mail, so that a script or a dump can tell the rows apart.
    GetGameObject().SetName("Mail" + std::to_string(mail->id));
    m_title->SetMarkup(host::Markup::Escape(SetShowCount(mail->title, Max_Title)));
    m_time->text = TimeText(mail->createTime);
    SetShown(m_red, mail->IsRed());
    SetShown(m_read, mail->IsRead());
    SetShown(m_unread, !mail->IsRead());
    // A mail without attachments shows the dark icon whatever its isFetch says.
    const bool giftWaits = !mail->IsFetch() && !mail->itemList.empty();
    SetShown(m_giftHigh, giftWaits);
    SetShown(m_giftDark, !giftWaits);
}

void MailToggleView::OnRenderer() {
    ShowAllMail(DataIf<MailVO>());
    // Set without notifying, so that scrolling a mail into view is not taken for a tap on it.
    if (mail_ && m_toggle) m_toggle->SetIsOnWithoutNotify(isToggled && isToggled(*mail_));
}

void MailToggleView::SetReaded() {
    Bind();
    SetShown(m_read, true);
    SetShown(m_unread, false);
    if (mail_) mail_->isRead = 1;
}
