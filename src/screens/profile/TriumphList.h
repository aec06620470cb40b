#pragma once

#include "screens/profile/EntryList.h"

/// What a tutee has to be proud of.
class TriumphList : public EntryList {
public:
    explicit TriumphList(AppController& app);

    void entertriumphhome();
};
