#pragma once

#include <QString>

// Where tests find their inputs.
namespace TestPaths {

// A file of the shared sample data (outside the repository), e.g. "mdb/nwind.mdb".
QString testData(const QString& relativePath);

// A file of tests/fixtures.
QString fixture(const QString& relativePath);

}  // namespace TestPaths
