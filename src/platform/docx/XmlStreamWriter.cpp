/*
 * Writes XML into a growing text buffer and can hand finished pieces to a sink. Element handles
 * carry their nesting depth and a serial, and writing through a handle first closes every deeper
 * open element, so writing to a parent ends its children. A start tag stays open for attributes
 * until content or a child follows. An element closed with nothing in it is written self-closed.
 * finish closes whatever is still open and returns or hands over the rest.
 */
#include "platform/docx/XmlStreamWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view Declaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

// The characters a text or an attribute value must escape: 1 in a text and in a value, 2 in a
// value only.
constexpr std::array<unsigned char, 256> escapedCharacters()
{
    // Example: in text, '<' is kind 1 and escaped, while '"' is kind 2 and kept; in an attribute
    // value both are escaped.
    std::array<unsigned char, 256> table{};
    table[std::size_t('&')] = table[std::size_t('<')] = table[std::size_t('>')] = 1;
    table[std::size_t('"')] = 2;
    return table;
}
constexpr std::array<unsigned char, 256> Escaped = escapedCharacters();

}  // namespace

XmlElement XmlElement::append_child(const char* name) const
{
    return writer_->openChild(this, name);
}

const XmlElement& XmlElement::attribute(const char* name, std::string_view value) const
{
    writer_->requireOpenStartTag(*this);
    writer_->appendAttribute(name, value, true);
    return *this;
}

const XmlElement& XmlElement::attribute(const char* name, long long value) const
{
    writer_->requireOpenStartTag(*this);
    writer_->appendAttribute(name, value);
    return *this;
}

void XmlElement::text(std::string_view value) const
{
    writer_->requireOpen(*this);
    // Example: after root a and its child b, a.text("x") writes <a><b/>x.
    writer_->closeDeeperThan(depth_);
    writer_->endStartTag();
    writer_->appendEscaped(value, false);
}

XmlStreamWriter::XmlStreamWriter(std::size_t expectedSize)
{
    text_.reserve(expectedSize + 64);
    // Every output begins with the declaration; fragment later discards it.
    append(Declaration.data(), Declaration.size());
}

void XmlElement::raw(std::string xml) const
{
    writer_->requireOpen(*this);
    // An empty string changes nothing, and does not even close children.
    if (xml.empty())
        return;
    writer_->closeDeeperThan(depth_);
    writer_->endStartTag();
    if (!writer_->sink_) {
        writer_->append(xml.data(), xml.size());
        return;
    }
    // The text written so far goes first so that order is kept. The raw piece then goes to the
    // sink on its own, without being copied into the buffer.
    if (writer_->used_ > 0)
        writer_->sink_(writer_->takeText());
    writer_->sink_(std::move(xml));
}

XmlStreamWriter::XmlStreamWriter(PieceSink sink, std::size_t pieceSize) : XmlStreamWriter(pieceSize)
{
    sink_ = std::move(sink);
    pieceSize_ = pieceSize;
}

XmlElement XmlStreamWriter::root(const char* name)
{
    // elementCount_ counts every element ever opened, so a second root is refused even after the
    // first one has closed.
    if (!open_.empty() || elementCount_ > 0)
        throw std::logic_error("XML document with a second root element");
    return openChild(nullptr, name);
}

XmlElement XmlStreamWriter::fragment(const char* name)
{
    if (!open_.empty() || elementCount_ > 0)
        throw std::logic_error("XML fragment started after other elements");
    // A fragment has no declaration. Its named element is recorded as open, but its own tags are
    // never written; only its children appear.
    used_ = 0;
    open_.push_back({name, std::strlen(name), ++elementCount_});
    fragment_ = true;
    return XmlElement(*this, 1, elementCount_);
}

std::string XmlStreamWriter::finish()
{
    // A fragment's unwritten element stays open at depth 1 here, then is dropped without a closing
    // tag.
    closeDeeperThan(fragment_ ? 1 : 0);
    if (fragment_)
        open_.clear();
    if (!sink_)
        return takeText();
    sink_(takeText());
    return {};
}

std::string XmlStreamWriter::takeText()
{
    // The buffer is cut to what was written, and the writer starts again with an empty buffer.
    text_.resize(used_);
    used_ = 0;
    return std::exchange(text_, std::string());
}

// The text so far goes to the sink once it fills a piece; the next piece starts empty with
// room for a whole piece.
void XmlStreamWriter::handOverFullPiece()
{
    // This is called only when a child opens, so a piece can exceed pieceSize by whatever was
    // written since. Example: a pieceSize of 65536 reserves 73728 for the next piece.
    if (used_ < pieceSize_ || !sink_)
        return;
    std::string full = takeText();
    text_.reserve(pieceSize_ + pieceSize_ / 8);
    sink_(std::move(full));
}

// The text is lengthened a page at a time within the room it was given, so that only what is
// written takes memory; beyond that room it doubles.
void XmlStreamWriter::grow(std::size_t size)
{
    constexpr std::size_t Step = 4096;
    // Example: with size and capacity both 8192, 8190 used and 10 more needed, 8200 exceeds the
    // capacity, so the text grows to max(12288, 16384) = 16384.
    std::size_t length = text_.size() + Step;
    if (used_ + size > text_.capacity())
        length = std::max(length, 2 * text_.capacity());
    text_.resize(std::max(length, used_ + size));
}

XmlElement XmlStreamWriter::openChild(const XmlElement* parent, const char* name)
{
    if (parent)
        requireOpen(*parent);
    // Opening a child closes the parent's earlier children and their descendants, then ends the
    // parent's start tag. A root has depth 0 and closes nothing.
    const std::size_t depth = parent ? parent->depth_ : 0;
    handOverFullPiece();
    closeDeeperThan(depth);
    endStartTag();
    const std::size_t length = std::strlen(name);
    char* out = room(length + 1);
    *out = '<';
    std::memcpy(out + 1, name, length);
    wrote(length + 1);
    // Only the name's pointer is kept, so the name must stay valid until the element is closed.
    open_.push_back({name, length, ++elementCount_});
    startTagOpen_ = true;
    return XmlElement(*this, depth + 1, elementCount_);
}

void XmlStreamWriter::requireOpen(const XmlElement& element) const
{
    // The slot at the element's depth must still hold its serial. Once the element closes and a
    // sibling opens at that depth, the serials differ.
    if (open_.size() < element.depth_ || open_[element.depth_ - 1].serial != element.serial_)
        throw std::logic_error("XML element written to after it was closed");
}

void XmlStreamWriter::closeDeeperThan(std::size_t depth)
{
    while (open_.size() > depth) {
        // Only the innermost element can have an open start tag, so that one is self-closed; each
        // element above it gets an end tag.
        if (startTagOpen_) {
            std::memcpy(room(2), "/>", 2);
            wrote(2);
            startTagOpen_ = false;
        } else {
            const OpenElement& element = open_.back();
            char* out = room(element.length + 3);
            out[0] = '<';
            out[1] = '/';
            std::memcpy(out + 2, element.name, element.length);
            out[element.length + 2] = '>';
            wrote(element.length + 3);
        }
        open_.pop_back();
    }
}

void XmlStreamWriter::endStartTag()
{
    if (startTagOpen_) {
        append('>');
        startTagOpen_ = false;
    }
}

void XmlStreamWriter::requireOpenStartTag(const XmlElement& element) const
{
    requireOpen(element);
    // Attributes go only to the innermost element, and only while its start tag is open.
    if (!startTagOpen_ || open_.size() != element.depth_)
        throw std::logic_error("XML attribute added after the element's content");
}

// name="value": a number needs no escaping.
void XmlStreamWriter::appendAttribute(std::string_view name, std::string_view value, bool escaped)
{
    char* out = room(name.size() + 3);
    out[0] = ' ';
    std::memcpy(out + 1, name.data(), name.size());
    out[name.size() + 1] = '=';
    out[name.size() + 2] = '"';
    wrote(name.size() + 3);
    if (escaped)
        appendEscaped(value, true);
    else
        append(value);
    append('"');
}

void XmlStreamWriter::appendAttribute(std::string_view name, long long value)
{
    // 24 characters hold any long long, sign included.
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    appendAttribute(name, std::string_view(digits, std::size_t(end - digits)), false);
}

XmlDirect::XmlDirect(const XmlElement& parent) : writer_(*parent.writer_)
{
    writer_.requireOpen(parent);
    // This checks that the parent is open and closes its children, leaving the parent as the
    // innermost element.
    writer_.closeDeeperThan(parent.depth_);
}

void XmlStreamWriter::appendEscaped(std::string_view value, bool inAttribute)
{
    // The text between the characters to escape goes in whole; one pass looks at each character
    // once, most texts holding none to escape.
    const unsigned char escapedKinds = inAttribute ? 2 : 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const unsigned char kind = Escaped[static_cast<unsigned char>(value[i])];
        // Kind 2 characters are skipped in text. Example: a<b in text becomes a&lt;b.
        if (kind == 0 || kind > escapedKinds)
            continue;
        const char c = value[i];
        const std::string_view entity = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&quot;";
        append(value.data() + start, i - start);
        append(entity.data(), entity.size());
        start = i + 1;
    }
    // This writes the stretch after the last escaped character, or the whole value when none was
    // escaped.
    append(value.data() + start, value.size() - start);
}
