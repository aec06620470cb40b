#pragma once

#include <QString>

#include <optional>

class QSqlDatabase;

/// Remembers the centre id and user id of the last sign-in on this device; never the password.
/// When the file cannot be used, nothing is remembered and nothing else happens.
class SignInStore {
public:
    struct Ids {
        QString centre;
        QString user;

        bool operator==(const Ids&) const = default;
    };

    explicit SignInStore(QString folder);
    ~SignInStore();
    Q_DISABLE_COPY_MOVE(SignInStore)

    /// Opens the store, creating it on first use, and gives the remembered ids.
    std::optional<Ids> openDatabase();
    /// Replaces the row that openDatabase() found.
    void addnew(const Ids& ids);

private:
    QSqlDatabase connection() const;

    QString m_folder;
    QString m_connectionName;
    std::optional<qint64> internaldatabaseid;
};
