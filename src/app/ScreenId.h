#pragma once

/// The positions of the screen sequence.
enum class ScreenId {
    loginhome = 1,
    subjectlistreentry = 9,
    subjectlist = 10, ///< the group list
    subjecthome = 11, ///< the student record
    targethome = 12,
    graphhome = 13,
    revisionhome = 14,
    aflhome = 15,   ///< the feedback hub
    tutorhome = 16, ///< the tutor record
    triumphhome = 17,
    triumphhomereentry = 18,
    resultspage = 19,
    subjecthome2 = 21, ///< the group menu
    subjecthome3 = 22, ///< the class register
    studentoverview = 23,
    classoverview = 24,
    timetable = 25,
    importantdates = 26,
    seatingplan = 27,
    usefulwebsites = 28,
    homeworkoverview = 29,
    tutorgroupoverview = 30,
    namespinner = 31,
    skillstest = 32,
    rewards = 33,
    seatingplan2 = 34, ///< the sanctions plan
    forumtopics = 35,
    forumanswers = 36,
    quizzes = 37,
    quizquestions = 38,
    revisionhomereentry = 40,
    gapanalysislist = 41,
    gapanalysisoverview = 42,
    cadrelsubject = 43,
    cadreltutor = 44,
    housefeed = 45,
    crashedreplay = 49,
};
