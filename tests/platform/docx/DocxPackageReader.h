#pragma once

#include <QString>

#include <pugixml.hpp>

#include <string>
#include <vector>

// Reads a written .docx back: the names of its parts and any part as text or parsed XML.
class DocxPackageReader {
public:
    explicit DocxPackageReader(const QString& path);

    const std::vector<std::string>& partNames() const { return names_; }
    std::string part(const std::string& name) const;
    // The part parsed; a part that is not well-formed XML fails the calling test.
    pugi::xml_document xml(const std::string& name) const;

private:
    QString path_;
    std::vector<std::string> names_;
};
