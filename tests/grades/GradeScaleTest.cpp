#include "grades/GradeScale.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(GradeScale, PlacesEveryFormOnEachScale)
{
    const struct {
        const char* grade;
        std::optional<double> base, seat, cadrel;
    } cases[] = {
        {"1C", 1.2, 1.2, 1.2},    {"4B", 4.5, 4.5, 4.5}, {"9A", 9.8, 9.8, 9.8},    {"G", 3, 3, 3},
        {"C.4", 7.4, 7.4, 7.4},   {"B.0", 8, 8, 8},      {"A1", 9.75, 9.75, 9.75}, {"G3", 3.25, 3.25, 3.25},
        {"A*", 10, 10, 9.95},     {"A+9", 10, 10, 9.95}, {"U.9", 0, 0, 0.001},     {"U", {}, 0, 0.001},
        {"U1", 2.25, 2.25, 2.25}, {"MER", 8, 8, 8},      {"7", {}, {}, {}},        {"4b", {}, {}, {}},
    };
    for (const auto& [grade, base, seat, cadrel] : cases) {
        EXPECT_EQ(doConversion(grade), base) << grade;
        EXPECT_EQ(doConversionseat(grade), seat) << grade;
        EXPECT_EQ(doConversioncadrel(grade), cadrel) << grade;
    }
}

TEST(GradeScale, TheRulesAdmitExactly163Texts)
{
    std::vector<std::string> texts{""};
    for (std::size_t next = 0; texts[next].size() < 3; ++next) {
        for (const char character : std::string_view("0123456789ABCDEFGHIMPRSU.*+ "))
            texts.push_back(texts[next] + character);
    }
    EXPECT_EQ(std::ranges::count_if(texts, [](const auto& text) { return doConversion(text).has_value(); }),
              163);
}
