#pragma once

#include "app/AppState.h"

/// Fills a view's subject line with the group in focus: the subject, and the class unless it is the tutor
/// group, whose menu shows no class either.
inline void showGroup(const Panel& view, const AppState& state)
{
    const Text revisionsubject = view.text("revisionsubject");
    revisionsubject.setValue(state.subjectfocus);
    revisionsubject.set("className", isTutorGroup(state.subjectfocus) ? "" : state.classfocus);
}
