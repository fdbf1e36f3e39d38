// Zips the part files of the document template into a package.
// Usage: make_docx_template <output.docx> <parts folder> <part name>...
#include <zip.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <list>
#include <string>

namespace {

bool readFile(const std::string& path, std::string& content)
{
    std::ifstream file(path, std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // Reading to the end sets both eofbit and failbit, so eof() marks a full read; a file that
    // could not be opened has failbit without eof and gives false.
    return bool(file) || file.eof();
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "make_docx_template: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return fail("usage: make_docx_template <output.docx> <parts folder> <part name>...");
    const std::string output = argv[1];
    // The package is built under a ".part" name and renamed only after it is complete. Any
    // leftover part file is removed first so that ZIP_EXCL does not refuse it.
    const std::string partial = output + ".part";
    std::remove(partial.c_str());
    int error = 0;
    zip_t* archive = zip_open(partial.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!archive)
        return fail("cannot create " + partial);
    // zip_source_buffer with freep 0 does not copy the data, and zip_close reads it later, so each
    // buffer must stay alive and in place until then. A list never moves its elements as it grows.
    std::list<std::string> contents;
    for (int i = 3; i < argc; ++i) {
        const std::string name = argv[i];
        std::string& content = contents.emplace_back();
        if (!readFile(std::string(argv[2]) + "/" + name, content))
            return zip_discard(archive), fail("cannot read part " + name);
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            return zip_discard(archive), fail("cannot add part " + name);
    }
    // zip_close is where the archive is actually written; up to here only sources were registered.
    if (zip_close(archive) != 0)
        return fail("cannot write " + partial);
    if (std::rename(partial.c_str(), output.c_str()) != 0)
        return fail("cannot rename " + partial + " to " + output);
    return 0;
}
