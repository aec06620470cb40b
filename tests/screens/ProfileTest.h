#pragma once

#include "app/AppController.h"
#include "support/ScreenTest.h"

/// Finds the way to a student's profile. ADAMSK heads both MATHS 10A and the tutor group.
struct ProfileTest : ScreenTest {
    void openRecord() { openFirstStudentOf("MATHS", "10A"); }
    void openTutorRecord() { openFirstStudentOf("TUTOR", {}); }

    void openFirstStudentOf(const QString& subject, const QString& className)
    {
        openGroup(subject, className);
        tap("classmenu.myrevision");
        tap("progresstrackerhome.student1.highlightstudent");
    }

    int picture(const QString& path) { return app.get(path).picture; }
    AppState& state() { return app.app().state(); }

    const std::string student = service.idOf("ADAMSK");
};
