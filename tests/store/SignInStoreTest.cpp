/*
 * Checks that opening a store returns the ids an earlier store on the same folder added last, and
 * nothing from a damaged database.
 */
#include "store/SignInStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SignInStore, RemembersOnlyTheLastIds)
{
    const QTemporaryDir folder;
    std::optional<SignInStore::Ids> expected;
    for (const SignInStore::Ids& ids :
         {SignInStore::Ids{"A", "B"}, {"C'); DROP TABLE students; --", "D"}, {"E", "F"}}) {
        // Pass one expects nothing from a missing folder; pass two expects A and B.
        SignInStore store(folder.filePath("not yet there"));
        EXPECT_EQ(store.openDatabase(), expected);
        store.addnew(ids);
        expected = ids;
    }
}

TEST(SignInStore, ADamagedFileRemembersNothing)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("database.db"));
    // The file stays open, so unflushed bytes could still sit in its buffer.
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(QByteArray(4096, 'x')) && file.flush());

    SignInStore store(folder.path());
    EXPECT_FALSE(store.openDatabase());
    store.addnew({"A", "B"});
    EXPECT_FALSE(store.openDatabase());
}
