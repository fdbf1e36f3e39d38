// Builds a catalogue file from SQL texts: make_catalogue <output> <file.sql>...
// The database is written under a temporary name and renamed over the output only when every
// statement ran, so a failed build never leaves a half-made catalogue behind.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool runScripts(sqlite3* db, int count, char** paths)
{
    for (int i = 0; i < count; ++i) {
        std::string sql;
        if (!readFile(paths[i], sql)) {
            std::fprintf(stderr, "make_catalogue: cannot read %s\n", paths[i]);
            return false;
        }
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "make_catalogue: %s: %s\n", paths[i], error ? error : "error");
            sqlite3_free(error);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_catalogue <output> <file.sql>...\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string temporary = output + ".part";
    std::remove(temporary.c_str());
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(temporary.c_str(), &db) == SQLITE_OK
        && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK
        && runScripts(db, argc - 2, argv + 2)
        && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    ok = ok && std::rename(temporary.c_str(), output.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok ? 0 : 1;
}
