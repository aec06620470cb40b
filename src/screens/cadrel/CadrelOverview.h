#pragma once

#include "app/Presenter.h"
#include "screens/cadrel/CadrelRows.h"

#include <array>

/// The whole group in focus on one axis, a student to a row: grades against targets for a subject group,
/// counts of good grades for the tutor group. Each row opens its student.
class CadrelOverview : public Presenter {
public:
    using Presenter::Presenter;

    void entercadrelsubject();
    void entercadreltutor();

private:
    /// All that differs between the two screens.
    struct Kind {
        QString panel;
        QString back;
        QString script;
        int shortestReply;
        int countPosition;
        void (*drawAxis)(const Panel& pupil, const CadrelStudent& student);
        ScreenId studentScreen;
    };

    void enter(Kind kind, Form form);
    void onLoginCompletecadrel(const ListReply& reply);
    void showRows(const QString& count) const;
    void cadrelgotostudentbuttonpress(int row);
    void cadrelbackbuttonpress2();

    Panel chart() const { return panel(m_kind.panel); }
    Panel pupil(int row) const { return chart().panel(numbered("pupil", row)); }

    Kind m_kind{};
    std::array<QString, cadrelRows> studentid;
};
