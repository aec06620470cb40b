/*
 * Checks plain rules with no app started: which rows and arrow a pager allows for a total, how
 * two-digit days and months wrap or fall back, and which words a user id or a title may hold.
 */
#include "app/BlockedWords.h"
#include "app/Pager.h"
#include "app/Stepper.h"
#include "support/Printers.h"

TEST(Pager, ShowsTheRowsAndTheArrowThatTheTotalAllows)
{
    // Page two starts at item 9, so a total of 9 gives it one row and 17 fills its eight with one
    // item over for a next page. An unset, negative or zero total is empty; 8 is not, though this
    // page has no rows.
    const struct {
        std::optional<int> total;
        int rows;
        bool hasNextPage;
        bool isEmpty;
    } onSecondPageOfEight[] = {{{}, 0, false, true}, {-5, 0, false, true}, {0, 0, false, true},
                               {8, 0, false, false}, {9, 1, false, false}, {16, 8, false, false},
                               {17, 8, true, false}};

    Pager pager(8);
    pager.toNextPage();
    EXPECT_EQ(pager.itemNumber(3), 11);
    for (const auto& [total, rows, hasNextPage, isEmpty] : onSecondPageOfEight) {
        pager.setTotal(total);
        for (int row = 1; row <= 8; ++row)
            EXPECT_EQ(pager.hasRow(row), row <= rows);
        EXPECT_EQ(pager.hasNextPage(), hasNextPage);
        EXPECT_EQ(pager.isEmpty(), isEmpty);
    }
}

TEST(Stepper, WrapsAtBothEndsAndKeepsTwoDigits)
{
    EXPECT_EQ(dayStepper.stepped("01", -1), "31");
    EXPECT_EQ(dayStepper.stepped("31", +1), "01");
    EXPECT_EQ(dayStepper.stepped("10", -1), "09");
    EXPECT_EQ(monthStepper.stepped("12", +1), "01");
    for (const char* outside : {"", "x", "0", "13"})
        EXPECT_EQ(monthStepper.kept(outside), "01");
}

TEST(BlockedWords, TheLastIsAllowedInAUserIdOnly)
{
    EXPECT_TRUE(isBlockedUserId("XTWATX"));
    EXPECT_FALSE(isBlockedUserId("FANNY"));
    EXPECT_TRUE(isBlockedTitle("FANNY"));
    EXPECT_FALSE(isBlockedTitle("Fanny"));
}
