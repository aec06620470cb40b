#pragma once

#include "app/Presenter.h"

/// The dialog over the group menu that sets a group's one homework task and its due date.
class HomeworkSetter : public Presenter {
public:
    using Presenter::Presenter;

    void enter();
    void homeworksetterbuttonpress();
    /// The menu stays usable while the homework is fetched; any other choice made there calls this.
    void dropFetch() { loaderhomeworkname.drop(); }

private:
    void onLoginCompletehomeworkname(const ListReply& homework);
    void homeworkdonebuttonpress();

    Dialog homeworkview() const { return dialog("homeworkview"); }

    Loader loaderhomeworkname;
};
