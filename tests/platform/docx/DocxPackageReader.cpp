/*
 * Reads a saved .docx back as a zip archive through libzip for tests. The constructor lists the
 * entry names once. part and xml reopen the archive on each call, so the reader keeps only the
 * path and that list. Problems are reported with gtest's non-fatal ADD_FAILURE and EXPECT_TRUE, so
 * a bad package gives empty results and the test keeps running.
 */
#include "DocxPackageReader.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <memory>

namespace {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Archive openArchive(const QString& path)
{
    int error = 0;
    // zip_open gives a null handle when the file is not an archive; the error code is not read,
    // and callers test the handle instead.
    return Archive(zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error), zip_discard);
}

}  // namespace

DocxPackageReader::DocxPackageReader(const QString& path) : path_(path)
{
    Archive archive = openArchive(path);
    if (!archive) {
        ADD_FAILURE() << "not a zip package: " << path.toStdString();
        return;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i)
        names_.emplace_back(zip_get_name(archive.get(), zip_uint64_t(i), 0));
}

std::string DocxPackageReader::part(const std::string& name) const
{
    Archive archive = openArchive(path_);
    zip_stat_t stat;
    if (!archive || zip_stat(archive.get(), name.c_str(), 0, &stat) != 0) {
        ADD_FAILURE() << "no part " << name;
        return {};
    }
    std::string content(stat.size, '\0');
    zip_file_t* file = zip_fopen(archive.get(), name.c_str(), 0);
    // The buffer is sized from zip_stat before reading, so the returned string holds the part's
    // bytes uncompressed.
    zip_fread(file, content.data(), stat.size);
    zip_fclose(file);
    return content;
}

pugi::xml_document DocxPackageReader::xml(const std::string& name) const
{
    pugi::xml_document document;
    const std::string text = part(name);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    EXPECT_TRUE(result) << name << ": " << result.description();
    return document;
}
