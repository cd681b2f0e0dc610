/*
 * Binds the widgets first, since the arrays copy their pointers.
 */
#include "features/marriage/tab/MarryView.h"

void MarryView::DeclareLists() {
    DeclareWidgets();
    m_pointsList = {m_point1, m_point2, m_point3, m_point4};
    m_textList = {m_text1, m_text2, m_text3, m_text4};
}
