/*
 * Switches the bullet-comment bar between its two modes by showing one group of widgets and hiding
 * the other. The two methods use the same groups in opposite roles, so a widget added to a mode
 * belongs in both; the close button is in neither and is left as it is.
 */
#include "features/chat/bullet/BulletWordsView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"

void BulletWordsView::showVoiceMode() {
    // Called first because the lists below read the widget pointers, which are null until
    // declared.
    DeclareWidgets();
    for (host::Component* shown :
         {static_cast<host::Component*>(m_btnShowKey), static_cast<host::Component*>(m_btnSpeek)})
        SetShown(shown, true);
    for (host::Component* hidden :
         {static_cast<host::Component*>(m_input), static_cast<host::Component*>(m_btnShowSpeek),
          static_cast<host::Component*>(m_btnSend), static_cast<host::Component*>(m_btnFace)})
        SetShown(hidden, false);
}

void BulletWordsView::showKeyboardMode() {
    DeclareWidgets();
    // The casts give the list one element type, since buttons and the input field are different
    // classes.
    for (host::Component* shown :
         {static_cast<host::Component*>(m_input), static_cast<host::Component*>(m_btnShowSpeek),
          static_cast<host::Component*>(m_btnSend), static_cast<host::Component*>(m_btnFace)})
        SetShown(shown, true);
    for (host::Component* hidden :
         {static_cast<host::Component*>(m_btnShowKey), static_cast<host::Component*>(m_btnSpeek)})
        SetShown(hidden, false);
}
