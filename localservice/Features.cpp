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
Feature overviewsFeature();
Feature cadrelFeature();
Feature gapAnalysesFeature();
Feature revisionFeature();

const std::vector<Feature>& allFeatures()
{
    static const std::vector<Feature> features{
        // In the order in which they fill the sample school.
        accountsFeature(),  groupsFeature(),       registerFeature(), quizzesFeature(),     skillsFeature(),
        timetableFeature(), noticeboardsFeature(), profileFeature(),  seatingFeature(),     feedbackFeature(),
        forumFeature(),     overviewsFeature(),    cadrelFeature(),   gapAnalysesFeature(), revisionFeature(),
    };
    return features;
}

} // namespace school
