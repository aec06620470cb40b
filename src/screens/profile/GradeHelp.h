#pragma once

#include "app/Presenter.h"

/// The dialog that describes the grades, which the record and the graph both offer.
class GradeHelp : public Presenter {
public:
    using Presenter::Presenter;

    void enter(const Button& websites);

private:
    void acceptedbuttonpress();
};
