#pragma once

#include "app/AppController.h"
#include "support/ScreenTest.h"

/// What the tests of the feedback hub and of the screens behind it share.
class FeedbackTest : public ScreenTest {
protected:
    void openHub(const QString& subject = "MATHS", const QString& className = "10A")
    {
        openGroup(subject, className);
        tap("classmenu.globalrevision");
    }

    /// What a student of MATHS 10A does on their device.
    void student(const char* command, const char* user, Variables options = {})
    {
        service.mathsStudent(command, user, std::move(options));
    }

    /// The variables that name MATHS 10A, and some more.
    static Variables maths(Variables more = {})
    {
        more.insert({{"userid", "1"}, {"subject", "MATHS"}, {"classname", "10A"}});
        return more;
    }

    static QString row(int number, const QString& part)
    {
        return QString("resultsregister.student%1.%2").arg(number).arg(part);
    }
};
