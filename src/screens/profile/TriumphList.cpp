/*
 * Sets up the shared entry list for triumphs, with its own panel names and scripts and the total
 * at item 10. Unlike the targets, the list is asked for by student alone, without a subject, and
 * tutorhome is the fixed screen passed on entry.
 */
#include "screens/profile/TriumphList.h"

TriumphList::TriumphList(AppController& app)
    : EntryList(app, {.panel = "triumphs",
                      .card = "triumph",
                      .back = "backtriumph",
                      .created = "triumphcreated",
                      .comment = "triumphcomment",
                      .adder = "addtriumph",
                      .viewer = "triumphviewer",
                      .deleteMessage = "triumphdeletemessage",
                      .listScript = "triumphauthorc.php",
                      .addScript = "triumphadd.php",
                      .deleteScript = "triumphdelete.php",
                      .totalItem = 10,
                      .keepsArrowOnEmptySave = false})
{
}

void TriumphList::entertriumphhome()
{
    enter({{"userid", state().studenthighlighteda}}, ScreenId::tutorhome);
}
