#pragma once

#include <QImage>
#include <QString>

// The logo of the report headers. A logo named by its file is read when a report first prints
// it, so that a document without a header table (the cover letter alone, a heat-gain report of
// no rooms) is written even when the logo file cannot be read.
class ReportLogo {
public:
    ReportLogo() = default;                    // no logo: the header's logo cell stays empty
    ReportLogo(QImage image);                  // NOLINT: a picture already at hand stands for its logo
    static ReportLogo fromFile(const QString& path);

    // The picture; reads the file on first use. Throws FileError when it cannot be read.
    const QImage& image() const;

private:
    QString path_;
    mutable QImage image_;
    mutable bool read_ = true;
};
