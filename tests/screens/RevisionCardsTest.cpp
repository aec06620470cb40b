#include "RevisionFixture.h"

#include <set>

namespace {

struct RevisionCardsTest : RevisionFixture {
    static QString row(int number, const QString& part)
    {
        return QString("revisioncardedit.revisioncard%1.%2").arg(number).arg(part);
    }

    const QString next = "revisionforward.forwardbutton3";
    const QString nextCard = "revisioncard.forward3.forwardbutton3";
};

TEST_F(RevisionCardsTest, TheMenuIsWordedForItsGroupAndLeadsBackToTheGroupMenu)
{
    EXPECT_EQ(text("revisionmenu.globalorclass"), "Revise from your class's cards");
    EXPECT_EQ(text("revisionmenu.recordfocusname"), "10A");
    app.press("revisionback");
    app.advance(1s);
    EXPECT_EQ(app.get("classmenu").x, -800);
    app.settle();

    for (const char* path : {"backclassmenu", "tutor1.tutor", "classmenu.classrevision"})
        tap(path);
    EXPECT_EQ(text("revisionmenu.globalorclass"), "Revise from all tutor cards");
    EXPECT_EQ(text("revisionmenu.recordfocusname"), "");
}

TEST_F(RevisionCardsTest, PagesThroughTheCardsAndBackToTheMenu)
{
    tap("revisionmenu.addrevision");
    EXPECT_EQ(text(row(3, "revisioncardanswer")), "(x − 3)(x + 3)");
    tap(next);
    EXPECT_EQ(
        service.last("revisionquestion2d.php"),
        (Variables{{"userid", "1"}, {"subject", "MATHS"}, {"classfocus", "10A"}, {"revisionnumber", "6"}}));
    EXPECT_EQ(text("revisioncardedit.revisionpage"), "Screen 2");
    EXPECT_TRUE(inView(row(2, "editrevisioncard")));
    EXPECT_FALSE(inView(row(3, "editrevisioncard")));
    EXPECT_FALSE(inView(next));

    tap("revisionback");
    EXPECT_TRUE(inView(next));
    app.press("revisionback");
    app.advance(1s);
    EXPECT_EQ(app.get("revisionmenu").x, -800);
    app.settle();
    EXPECT_FALSE(inView(next));
    tap("revisionback");
    EXPECT_EQ(app.screen(), 21);
}

TEST_F(RevisionCardsTest, ACardWithoutAQuestionCanBeAddedEditedAndDeleted)
{
    tap("revisionmenu.addrevision");
    tap(next);
    tap("revisioncardedit.addtolist.addsubject");
    app.type("addrevision.revisionans", "1,2 & 'x' + 5%");
    app.press("addrevision.savesubject");
    tap("addrevision.savesubject");
    EXPECT_EQ(service.count("revisionadd3.php"), 1);
    EXPECT_EQ(service.last("revisionadd3.php").at("yeargroup"), "10");

    tap(row(3, "editrevisioncard"));
    EXPECT_EQ(text("editrevision.revisionans"), "1,2 & 'x' + 5%");
    app.type("editrevision.revisionans", "a,b");
    tap("editrevision.saverevision");
    EXPECT_EQ(service.last("revisionedit2.php"),
              ofGroup({{"revisionedit", "8"}, {"revisionqu", ""}, {"revisionans", "a@@@@@@@@@@b"}}));
    EXPECT_EQ(text(row(3, "revisioncardanswer")), "a,b");

    tap(row(1, "deleterevisioncard"));
    EXPECT_EQ(text("revisiondeletemessage.targetdate"), text(row(1, "revisioncardquestion")));
    tap("revisiondeletemessage.nobutton");
    tap(row(3, "deleterevisioncard"));
    EXPECT_EQ(text("revisiondeletemessage.targetnumber"), "8");
    tap("revisiondeletemessage.yesbutton");
    EXPECT_EQ(service.count("revisiondelete3.php"), 1);
    EXPECT_TRUE(service.sql("SELECT id FROM revision_cards WHERE question = ''").empty());
    EXPECT_EQ(text("revisioncardedit.revisionpage"), "Screen 1");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(RevisionCardsTest, TheDeckDealsEveryCardOnceInEachRoundWithItsAnswerCovered)
{
    app.press("revisionmenu.classrevision");
    app.advance(1s);
    app.awaitReplies();
    tap("revisionmenu.addrevision");
    EXPECT_FALSE(app.has("revisioncardedit")) << "a menu that is sliding away takes no press";
    EXPECT_EQ(service.last("revisioncount3.php"), ofGroup({{"cardchoice", "2"}}));
    for (int round = 0; round < 2; ++round) {
        std::set<QString> questions;
        for (int card = 0; card < 9; ++card) {
            questions.insert(text("revisioncard.revisionqu"));
            app.press("revisioncard.revealans");
            EXPECT_FALSE(inView("revisioncard.revealans"));
            tap(nextCard);
        }
        EXPECT_EQ(questions.size(), 9u);
        EXPECT_FALSE(questions.contains(""));
    }

    const auto answer = app.get("revisioncard.revisionans");
    EXPECT_DOUBLE_EQ(answer.y, (232.15 + 402.7 - answer.height) / 2 + 10);
    tap("revisionback");
    EXPECT_TRUE(inView("revisionmenu"));
}

TEST_F(RevisionCardsTest, ACardIsReportedOnce)
{
    service.answerList("revisionmycard5b.php", {"a@@@@@@@@@@b", "c"});
    tap("revisionmenu.globalrevision");
    tap("revisioncard.reportcard");
    tap("revisioncard.reportcard");
    EXPECT_TRUE(inView("revisioncard.targettick"));
    EXPECT_EQ(service.sql("SELECT reporter, subject, year, question, answer FROM card_reports"),
              (school::Database::Rows{{"1", "MATHS", "STAFF", "a@@@@@@@@@@b", "c"}}));

    tap(nextCard);
    EXPECT_FALSE(inView("revisioncard.targettick"));
    tap("revisioncard.reportcard");
    EXPECT_EQ(service.count("revisioncardreport.php"), 2);
}

TEST_F(RevisionCardsTest, OnlyAWholeCountOfAtLeastOneStartsADeckHoweverLarge)
{
    service.answerStatus("revisioncount3.php", "1e30");
    tap("revisionmenu.myrevision");
    EXPECT_TRUE(inView("revisioncard"));
    tap("revisionback");

    for (const char* count : {"0", "", "false", "-3", "2.5"}) {
        service.answerStatus("revisioncount3.php", count);
        tap("revisionmenu.myrevision");
        EXPECT_FALSE(app.isBlocked()) << count;
    }
    EXPECT_EQ(service.count("revisionmycard5b.php"), 1);
    tap("revisionback");
    EXPECT_EQ(app.screen(), 21);
}

} // namespace
