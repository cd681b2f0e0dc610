/*
 * Drives the settings panel through its mediator: a notification opens or closes it, its toggles
 * write to Prefs, and reopening it reads the stored values back. The panel pointer comes from the
 * mediator and is null while the panel is closed, so tests wait or step frames after each change
 * and fetch it again after reopening.
 */
#include "features/circle/photo/setting/TakePhotoSettingMediator.h"
#include "features/circle/photo/setting/TakePhotoSettingPanel.h"

#include "features/circle/photo/PhotoScreenFixture.h"
#include "host/widgets/Selectable.h"

namespace {

using N = NotificationConstant;

class TakePhotoSettingTest : public photo_test::PhotoScreenTest {
protected:
    void SetUp() override {
        PhotoScreenTest::SetUp();
        mediator = &Add<TakePhotoSettingMediator>();
    }
    // The notification toggles the panel, so this may be called only while it is closed; otherwise
    // it would close it.
    TakePhotoSettingPanel* Open() {
        facade->SendNotification(N::OPEN_TAKE_PHOTOSETTING_PANEL);
        Until([this] { return mediator->panel(); });
        return mediator->panel();
    }
    TakePhotoSettingMediator* mediator = nullptr;
};

TEST_F(TakePhotoSettingTest, AFreshDeviceShowsTheDefaultsAndTheButtonTogglesThePanel) {
    TakePhotoSettingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    struct Row {
        host::Toggle* toggle;
        bool on;
    };
    const Row rows[] = {{panel->m_TogFQ, true},   {panel->m_TogJY, true},     {panel->m_TogBZ, true},
                        {panel->m_TogHY, true},   {panel->m_TogLR, false},    {panel->m_TogNPC, false},
                        {panel->m_TogInfo, true}, {panel->m_TogDCode, false}, {panel->m_TogView, true}};
    for (const Row& row : rows) EXPECT_EQ(row.toggle->IsOn(), row.on) << row.toggle->GetGameObject().Name();

    // Sent directly and not through Open(), which would wait for a panel to appear while this
    // press removes it.
    facade->SendNotification(N::OPEN_TAKE_PHOTOSETTING_PANEL);
    Frames(2);
    EXPECT_EQ(mediator->panel(), nullptr) << "the second press closes the panel";
    ASSERT_NE(Open(), nullptr) << "and the third opens it again";
}

TEST_F(TakePhotoSettingTest, EachSwitchWritesItsSettingAtOnceAndTheMaskCloses) {
    TakePhotoSettingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->m_TogNPC->SetIsOn(true);
    panel->m_TogFQ->SetIsOn(false);
    panel->m_TogDCode->SetIsOn(true);
    panel->m_TogView->SetIsOn(false);
    // The values are checked while the panel is still open, so saving cannot depend on closing it.
    EXPECT_EQ(host::Prefs::GetInt("Setting_NPC"), 1);
    EXPECT_EQ(host::Prefs::GetInt("Setting_FQ"), -1);
    EXPECT_EQ(host::Prefs::GetInt("Setting_DCODE"), 1);
    EXPECT_EQ(host::Prefs::GetInt("Setting_VIEW"), -1);
    panel->m_GoMask->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(mediator->panel(), nullptr);
    // The next opening shows what was stored.
    panel = Open();
    ASSERT_NE(panel, nullptr);
    // These three values are the opposite of the defaults, so they can only come from storage.
    EXPECT_TRUE(panel->m_TogNPC->IsOn());
    EXPECT_FALSE(panel->m_TogFQ->IsOn());
    EXPECT_FALSE(panel->m_TogView->IsOn());
}

}  // namespace
