#pragma once

#include <QString>

// Where tests find their inputs.
namespace TestPaths {

// A file of tests/fixtures, e.g. "mdb/nwind.mdb".
QString fixture(const QString& relativePath);

}  // namespace TestPaths
