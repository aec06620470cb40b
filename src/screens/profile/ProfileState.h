#pragma once

#include <QString>

#include <array>

inline constexpr int firstYear = 7;
inline constexpr int lastYear = 13;

/// The name of a year's button on the record and on the graph.
inline QString yearButtonName(int year)
{
    return QString("yearselected%1").arg(year - firstYear + 1);
}

/// One school year of a student in one subject, as grade texts.
struct YearGrades {
    static constexpr std::array termNames{"aut1", "aut2", "spr1", "spr2", "sum1", "sum2"};

    std::array<QString, termNames.size()> terms;
    QString target1;
};

/// What the profile's screens leave for each other about the student who was loaded last.
struct ProfileState {
    /// Every year's grades as last received or saved.
    std::array<YearGrades, lastYear - firstYear + 1> yearCache;
    /// The KS2 average, which is the second target of every year.
    QString target2;
    QString userpassword2;

    YearGrades& gradesOf(int year) { return yearCache.at(year - firstYear); }
    const YearGrades& gradesOf(int year) const { return yearCache.at(year - firstYear); }
};
