#pragma once

#include "app/PagedList.h"

#include <array>

/// A page of fourteen names, each with a row of cells that the teacher edits and saves all at once.
/// Rows and columns count from 1.
class OverviewGrid : public PagedList {
public:
    static constexpr int rows = 14;
    static constexpr const char* gradeCharacters = "0-9A-GU.*MIRPS";

    /// Where things are in a page's reply, which begins with the rows, each with its name first.
    struct Positions {
        int rowLength;
        /// How many columns follow the name. The screen fills any others.
        int columnsInRow;
        /// Where the rows' ids begin. Without ids, a row is saved under its name.
        std::optional<int> ids;
        int total;
        int size;
    };

    struct Parameters {
        QString panel = "performanceoverview";
        QString back;
        QString arrow = "forwardpo";
        /// What each column accepts.
        std::vector<CharacterSet> columns = std::vector<CharacterSet>(8, gradeCharacters);
        QString listScript;
        Positions reply;
        QString saveScript;
    };

    struct Steps {
        /// Calls requestPage().
        Step load;
        /// Calls save().
        Step save;
        /// Where back leads from the first page; to the group menu when there is none.
        Step leave;
    };

    /// `pageBack` is for a screen on which a page back that was cut short still counts at the next entry.
    OverviewGrid(AppController& app, Parameters parameters, BackFlag* pageBack = nullptr);

    void enter(Steps steps);

    /// Asks for the page in view and shows it, with whatever `fillRest` takes from the reply.
    void requestPage(Form context, Callback<const ListReply&> fillRest = {});
    /// Sends all fourteen rows, hidden ones too, under the busy overlay.
    Request save(Form context) const;

    Field cell(int row, int column) const;

private:
    int columns() const { return int(m_parameters.columns.size()); }
    void fill(const ListReply& page);

    Parameters m_parameters;
    std::array<QString, rows> m_ids;
};
