#pragma once

#include "app/PagedList.h"
#include "app/StudentSearch.h"

#include <array>
#include <bitset>

/// The students of the group in focus: opening one, adding and removing them, and the star of the week.
class ClassRegister : public Presenter {
public:
    explicit ClassRegister(AppController& app);

    void entersubjecthome3();

private:
    static constexpr int rows = 32;

    void classloadlist();
    void onLoginCompletestudentname1(const ListReply& page);
    void studenthighlightedbuttonpress(int row);
    void studentstarbuttonpress(int row);

    void deletestudentbuttonpress(int row);
    void deleteselectedfromabovebuttonpress();
    void setMarks(std::bitset<rows> marks);

    bool isOfGroupsYear(const StudentSearch::Student& student) const;
    void changeclass(const StudentSearch::Student& student);

    Text studentname(int row) const { return m_list.row(row).text("studentname"); }

    PagedList m_list;
    StudentSearch m_search;
    std::array<QString, rows> studentid;
    /// The delete marks of the page in view.
    std::bitset<rows> highlight;
};
