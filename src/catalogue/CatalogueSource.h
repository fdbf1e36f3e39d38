#pragma once

#include "CatalogueFormat.h"

#include <QSqlDatabase>
#include <QString>

// A catalogue file opened for reading. An SQLite file is read where it lies; an Access file
// is copied once into an SQLite database in memory, which lives as long as this object.
// Every connection made from it is read-only and knows the catalogue's text order.
class CatalogueSource {
public:
    // Throws CatalogueError, naming the file, when it is missing, unreadable or of no known kind.
    explicit CatalogueSource(const QString& path);
    ~CatalogueSource();

    CatalogueSource(const CatalogueSource&) = delete;
    CatalogueSource& operator=(const CatalogueSource&) = delete;

    const QString& path() const { return path_; }
    CatalogueFormat format() const { return format_; }

    // A new open connection under a name unique in the process. The caller removes it with
    // CloseCatalogueConnection when done.
    QSqlDatabase connect(const QString& purpose) const;

private:
    QSqlDatabase addConnection(const QString& name) const;
    void importAccessFile();

    QString path_;
    CatalogueFormat format_;
    QString databaseName_;    // the file, or the address of the in-memory copy
    QString keeperName_;      // the connection that holds the in-memory copy
};

// Closes a connection made by CatalogueSource::connect and forgets its name.
void CloseCatalogueConnection(const QString& connectionName);
