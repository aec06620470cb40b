#pragma once

#include "app/AppState.h"

/// What the list leaves for the editor and the grid: the analysis chosen, and the way back.
struct GapChoice {
    /// The analysis's id, or "0" for a new one.
    QString gapanalysisnumber;
    QString title;
    /// Back to the list, or to an earlier page of the list or the grid.
    BackFlag gaptransvalue;
};

/// Where analyses belong: the centre, and the subject and year group in focus.
Form gapScope(const AppState& state);
