/*
 * Builds the form values that name the subject, centre and year group, to which callers add their
 * own.
 */
#include "screens/gapanalysis/GapChoice.h"

Form gapScope(const AppState& state)
{
    return {{"subject", state.subjectfocus},
            {"centrevalue", state.centrevalue},
            {"yeargroup", state.selectedyeargroup}};
}
