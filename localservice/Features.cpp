#include "localservice/Feature.h"

namespace school {

// Each is defined by its file in features/.
Feature accountsFeature();
Feature groupsFeature();
Feature registerFeature();
Feature quizzesFeature();
Feature skillsFeature();
Feature timetableFeature();
Feature noticeboardsFeature();
Feature profileFeature();
Feature seatingFeature();
Feature feedbackFeature();
Feature forumFeature();

const std::vector<Feature>& allFeatures()
{
    static const std::vector<Feature> features{
        accountsFeature(), groupsFeature(), registerFeature(), quizzesFeature(), skillsFeature(),
        accountsFeature(), groupsFeature(), registerFeature(), timetableFeature(), noticeboardsFeature(),
        accountsFeature(),
        groupsFeature(),
        registerFeature(),
        profileFeature(),
        seatingFeature(),
        accountsFeature(), groupsFeature(), registerFeature(), feedbackFeature(), forumFeature(),
    };
    return features;
}

} // namespace school
