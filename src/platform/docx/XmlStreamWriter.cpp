#include "platform/docx/XmlStreamWriter.h"

#include <charconv>
#include <iterator>
#include <stdexcept>
#include <utility>

XmlElement XmlElement::append_child(const char* name) const
{
    return writer_->openChild(this, name);
}

const XmlElement& XmlElement::attribute(const char* name, std::string_view value) const
{
    writer_->requireOpenStartTag(*this);
    std::string& out = writer_->text_;
    out += ' ';
    out += name;
    out += "=\"";
    writer_->appendEscaped(value, true);
    out += '"';
    return *this;
}

const XmlElement& XmlElement::attribute(const char* name, long long value) const
{
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return attribute(name, std::string_view(digits, std::size_t(end - digits)));
}

void XmlElement::text(std::string_view value) const
{
    writer_->requireOpen(*this);
    writer_->closeDeeperThan(depth_);
    writer_->endStartTag();
    writer_->appendEscaped(value, false);
}

XmlStreamWriter::XmlStreamWriter(std::size_t expectedSize)
{
    text_.reserve(expectedSize + 64);
    text_ += R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
}

void XmlElement::raw(std::string xml) const
{
    writer_->requireOpen(*this);
    if (xml.empty())
        return;
    writer_->closeDeeperThan(depth_);
    writer_->endStartTag();
    std::string& out = writer_->text_;
    if (!writer_->sink_) {
        out += xml;
        return;
    }
    if (!out.empty())
        writer_->sink_(std::exchange(out, std::string()));
    writer_->sink_(std::move(xml));
}

XmlStreamWriter::XmlStreamWriter(PieceSink sink, std::size_t pieceSize) : XmlStreamWriter(pieceSize)
{
    sink_ = std::move(sink);
    pieceSize_ = pieceSize;
}

XmlElement XmlStreamWriter::root(const char* name)
{
    if (!open_.empty() || elementCount_ > 0)
        throw std::logic_error("XML document with a second root element");
    return openChild(nullptr, name);
}

XmlElement XmlStreamWriter::fragment(const char* name)
{
    if (!open_.empty() || elementCount_ > 0)
        throw std::logic_error("XML fragment started after other elements");
    text_.clear();
    open_.push_back({name, ++elementCount_});
    fragment_ = true;
    return XmlElement(*this, 1, elementCount_);
}

std::string XmlStreamWriter::finish()
{
    closeDeeperThan(fragment_ ? 1 : 0);
    if (fragment_)
        open_.clear();
    if (!sink_)
        return std::move(text_);
    sink_(std::move(text_));
    text_.clear();
    return {};
}

// The text so far goes to the sink once it fills a piece; the next piece starts empty with
// room for a whole piece.
void XmlStreamWriter::handOverFullPiece()
{
    if (!sink_ || text_.size() < pieceSize_)
        return;
    std::string full = std::move(text_);
    text_ = std::string();
    text_.reserve(pieceSize_ + pieceSize_ / 8);
    sink_(std::move(full));
}

XmlElement XmlStreamWriter::openChild(const XmlElement* parent, const char* name)
{
    if (parent)
        requireOpen(*parent);
    const std::size_t depth = parent ? parent->depth_ : 0;
    handOverFullPiece();
    closeDeeperThan(depth);
    endStartTag();
    text_ += '<';
    text_ += name;
    open_.push_back({name, ++elementCount_});
    startTagOpen_ = true;
    return XmlElement(*this, depth + 1, elementCount_);
}

void XmlStreamWriter::requireOpen(const XmlElement& element) const
{
    if (open_.size() < element.depth_ || open_[element.depth_ - 1].serial != element.serial_)
        throw std::logic_error("XML element written to after it was closed");
}

void XmlStreamWriter::closeDeeperThan(std::size_t depth)
{
    while (open_.size() > depth) {
        if (startTagOpen_) {
            text_ += "/>";
            startTagOpen_ = false;
        } else {
            text_ += "</";
            text_ += open_.back().name;
            text_ += '>';
        }
        open_.pop_back();
    }
}

void XmlStreamWriter::endStartTag()
{
    if (startTagOpen_) {
        text_ += '>';
        startTagOpen_ = false;
    }
}

void XmlStreamWriter::requireOpenStartTag(const XmlElement& element) const
{
    requireOpen(element);
    if (!startTagOpen_ || open_.size() != element.depth_)
        throw std::logic_error("XML attribute added after the element's content");
}

void XmlStreamWriter::appendEscaped(std::string_view value, bool inAttribute)
{
    // The text between the characters to escape goes in whole; one pass looks at each character
    // once, most texts holding none to escape.
    std::size_t start = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const char* entity = c == '&'                  ? "&amp;"
                             : c == '<'                ? "&lt;"
                             : c == '>'                ? "&gt;"
                             : c == '"' && inAttribute ? "&quot;"
                                                       : nullptr;
        if (!entity)
            continue;
        text_.append(value.data() + start, i - start);
        text_ += entity;
        start = i + 1;
    }
    text_.append(value.data() + start, value.size() - start);
}
