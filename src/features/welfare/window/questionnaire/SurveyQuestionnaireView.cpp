/*
 * Resolves the questionnaire intro's part paths through the shared CellObject helper.
 */
#include "features/welfare/window/questionnaire/SurveyQuestionnaireView.h"

#include "ui/view/CellWidget.h"

host::GameObject& SurveyQuestionnaireView::PartObject(host::GameObject& root, std::string_view path) {
    return CellObject(root, path);
}
