/*
 * Checks, pattern by pattern, which characters of one sample text a CharacterSet keeps and how it
 * describes itself; a pattern may give an empty description, and one starting with ^ keeps
 * everything but what it lists.
 */
#include "platform/CharacterSet.h"
#include "support/Printers.h"

TEST(CharacterSet, FiltersAndDescribes)
{
    const struct {
        const char* pattern;
        QString kept;
        QString description;
    } cases[] = {
        {"0-9A-Z", "AZU7", "Capitals and digits"},
        {"a-z A-Z", "AZUb ", "Letters and spaces"},
        {"A-Z .", "AZU .", "Capitals, spaces and full stops"},
        {"0-9A-GU.*MIRPS", "AU7.*", ""},
        {"^,", "AZUb7 .*-É", "No commas"},
    };
    for (const auto& [pattern, kept, description] : cases) {
        EXPECT_EQ(CharacterSet(pattern).filter("AZUb7 ,.*-É"), kept);
        EXPECT_EQ(CharacterSet(pattern).description(), description);
    }
}
