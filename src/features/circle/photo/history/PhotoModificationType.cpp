/*
 * Gives the keys of both history enumerations readable names, as views of string literals that
 * stay valid for the whole run.
 */
#include "features/circle/photo/history/PhotoModificationType.h"

std::string_view NotifyKeyName(PhotoModificationType type) {
    switch (type) {
        case PhotoModificationType::MovePosition:
            return "MovePosition";
        case PhotoModificationType::Delete:
            return "Delete";
        case PhotoModificationType::Mirror:
            return "Mirror";
        case PhotoModificationType::ScaleAndRotate:
            return "ScaleAndRotate";
        case PhotoModificationType::TxtChange:
            return "TxtChange";
        case PhotoModificationType::CreateNew:
            return "CreateNew";
        case PhotoModificationType::UseFilter:
            return "UseFilter";
        case PhotoModificationType::UseEffect:
            return "UseEffect";
    }
    // Reached only by a number cast to the enumeration that matches no enumerator. The switch has
    // no default, so compilers that check enumeration switches can point out a newly added key.
    return "PhotoModificationType?";
}

std::string_view NotifyKeyName(StepModify step) {
    switch (step) {
        case StepModify::Apply:
            return "Apply";
        case StepModify::Update:
            return "Update";
    }
    return "StepModify?";
}
