/*
 * Turns the load's flat reply into the editor's texts, and those texts into the form for the save.
 * The kinds table drives both directions. Its isFreeText flag decides whether a text is unescaped
 * on the way in and escaped on the way out, so load and variables must treat it alike.
 */
#include "screens/gapanalysis/GapRecord.h"

#include "service/Escaping.h"

// Blocks 0 to 8 must each occur once, but need not follow the table's order: feed%1c of slot 2 is
// at 6 * 64 + 2 - 1 = 385.
const std::array<GapRecord::Kind, 9> GapRecord::kinds{{
    {"gapskill1", "skill%1", 0, "skillobjective1", "Skill %1 - Objective:"},
    {"gapfeed1", "feed%1", 1, "skillfeed1", "Skill %1a - Feed forward activity"},
    {.pageField = "skillmark1", .variable = "mark%1", .block = 2, .isFreeText = false},
    {"gapanswer1", "answer%1", 3, "skillanswer1", "Skill %1a - Feed forward answer"},
    {"gapfeed2", "feed%1b", 5, "skillfeed2", "Skill %1b - Feed forward activity"},
    {"gapanswer2", "answer%1b", 7, "skillanswer2", "Skill %1b - Feed forward answer"},
    {"gapfeed3", "feed%1c", 6, "skillfeed3", "Skill %1c - Feed forward activity"},
    {"gapanswer3", "answer%1c", 8, "skillanswer3", "Skill %1c - Feed forward answer"},
    {"gapquestionno1", "questionno%1", 4},
}};
// These three pick their rows by index, so the first three rows must keep their places.
const GapRecord::Kind& GapRecord::objective = kinds[0];
const GapRecord::Kind& GapRecord::activityA = kinds[1];
const GapRecord::Kind& GapRecord::maximumMark = kinds[2];

void GapRecord::load(const ListReply& reply)
{
    for (const Kind& kind : kinds) {
        for (int slot = 1; slot <= slotCount; ++slot) {
            const int at = position(kind, slot);
            m_texts.at(at) = kind.isFreeText ? reply.unescaped(at) : reply.at(at);
        }
    }
}

Form GapRecord::variables() const
{
    Form form;
    for (const Kind& kind : kinds) {
        for (int slot = 1; slot <= slotCount; ++slot) {
            const QString& typed = m_texts.at(position(kind, slot));
            form.add(QString(kind.variable).arg(slot), kind.isFreeText ? escapetext(typed) : typed);
        }
    }
    return form;
}
