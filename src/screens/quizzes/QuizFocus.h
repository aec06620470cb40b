#pragma once

#include "app/AppState.h"

/// What the quiz list and the question list leave for each other.
struct QuizFocus {
    /// The id of the quiz whose questions are listed.
    QString quizinitiate;
    /// Its title, as its row showed it.
    QString quizTitle;
    /// Back to the quiz list, or to an earlier page of either list.
    BackFlag quizbackvalue;
};
