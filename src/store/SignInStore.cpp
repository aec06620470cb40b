/*
 * Keeps the last sign-in's ids in an SQLite table, reading the first row on opening and replacing
 * it on a new sign-in. openDatabase must come before addnew, as it opens the connection and notes
 * the row to remove.
 */
#include "store/SignInStore.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

// Qt keeps connections by name for the whole process, so a random name keeps two stores apart.
SignInStore::SignInStore(QString folder)
    : m_folder(std::move(folder)), m_connectionName(QUuid::createUuid().toString())
{
    QSqlDatabase::addDatabase("QSQLITE", m_connectionName)
        .setDatabaseName(QDir(m_folder).filePath("database.db"));
}

SignInStore::~SignInStore()
{
    // Qt wants no copy of the connection in use here; the methods hold theirs only as locals.
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::optional<SignInStore::Ids> SignInStore::openDatabase()
{
    internaldatabaseid.reset();
    QDir().mkpath(m_folder);
    QSqlDatabase database = connection();
    qDebug("opened database");
    if (!database.open())
        return std::nullopt;

    QSqlQuery query(database);
    qDebug("created database if needed");
    if (!query.exec(
            "CREATE TABLE IF NOT EXISTS students (id INTEGER PRIMARY KEY AUTOINCREMENT, fname TEXT, cname TEXT)") ||
        !query.exec("SELECT id, fname, cname FROM students ORDER BY id") || !query.next())
        return std::nullopt;

    internaldatabaseid = query.value("id").toLongLong();
    return Ids{.centre = query.value("fname").toString(), .user = query.value("cname").toString()};
}

void SignInStore::addnew(const Ids& ids)
{
    QSqlDatabase database = connection();
    if (!database.transaction())
        return;

    QSqlQuery removal(database);
    removal.prepare("DELETE FROM students WHERE id = :id");
    // SQLite numbers these rows from 1, so 0 removes nothing where no row was found.
    removal.bindValue(":id", internaldatabaseid.value_or(0));

    QSqlQuery insertion(database);
    insertion.prepare("INSERT INTO students (fname, cname) VALUES (:fname, :cname)");
    insertion.bindValue(":fname", ids.centre);
    insertion.bindValue(":cname", ids.user);

    // Removal and insertion take effect together or not at all, so a failed insertion keeps the
    // old ids.
    if (removal.exec() && insertion.exec() && database.commit())
        qDebug("added to database");
    else
        database.rollback();
}

QSqlDatabase SignInStore::connection() const
{
    // The false keeps this lookup from opening the database itself.
    return QSqlDatabase::database(m_connectionName, false);
}
