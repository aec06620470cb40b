#pragma once

#include "app/AnswerList.h"
#include "screens/feedback/FeedbackCollection.h"

#include <array>

/// The answers of the collection that has just been stopped, with their graph. Leaving resets them.
class ResultsRegister : public Presenter {
public:
    ResultsRegister(AppController& app, const FeedbackCollection& collection)
        : Presenter(app), m_collection(collection), m_list(app, Side::right)
    {
    }

    void enterresultspage();

private:
    static constexpr std::string_view letters = "ABCD";

    void feedbackclassloadlist();
    void onLoginCompletestudentnamefeedback1(const ListReply& page);
    void colourcodebuttons() const;
    void gotohighlightedsubjectprofilefeedback() const;

    void bringingraph();
    void setBars(const Panel& graph) const;

    void resetresults();
    void onLoginCompleteresetresultsfeedback() const;

    Button graphresponsesa() const { return m_list.listPanel().button("graphresponsesa"); }

    const FeedbackCollection& m_collection;
    AnswerList m_list;
    /// How many students chose each letter.
    std::array<int, letters.size()> m_counts{};
    /// The bars are set once in a visit.
    bool alreadycollected = false;
};
