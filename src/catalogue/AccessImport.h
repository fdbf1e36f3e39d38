#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

// Copies every user table of an Access database (Jet 3, Jet 4) into an SQLite database:
// columns and rows in their stored order (so "ORDER BY rowid" gives the table's order),
// integers and reals as numbers, texts and memos as UTF-8 texts, dates as
// "yyyy-MM-dd HH:mm:ss" texts, binary and OLE values as blobs, empty cells as NULL.
// Throws CatalogueError, naming the file, when the file cannot be read.
void ImportAccessFile(const QString& path, sqlite3* destination);

// Copies the Access file as ImportAccessFile does into a new SQLite database in memory and
// returns that database as the bytes of an SQLite file (empty when it holds nothing). Throws
// CatalogueError, naming the file, when the file cannot be read.
QByteArray AccessFileAsSqliteImage(const QString& path);

// The text of an Access date value: days since 1899-12-30, the fraction being the time of day
// (for days before that date the fraction still counts forward from midnight). A null text for
// a value that is no Access date (before the year 100, after 9999, not a number).
QString AccessDateToText(double value);
