/*
 * Keeps a logo either as a picture already at hand or as a file path that image() reads on first
 * use.
 */
#include "ReportLogo.h"

#include "messages.h"
#include "platform/Errors.h"

ReportLogo::ReportLogo(QImage image) : image_(std::move(image)) {}

ReportLogo ReportLogo::fromFile(const QString& path)
{
    ReportLogo logo;
    logo.path_ = path;
    logo.read_ = false;
    return logo;
}

const QImage& ReportLogo::image() const
{
    if (!read_) {
        if (!image_.load(path_))
            throw FileError(DocumentMessages::logoUnreadable(path_));
        // A failed load throws before this line, so the next call tries the file again.
        read_ = true;
    }
    return image_;
}
