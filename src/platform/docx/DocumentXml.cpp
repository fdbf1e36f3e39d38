#include "platform/docx/DocumentXml.h"

#include "platform/docx/FormattingXml.h"
#include "platform/docx/XmlStreamWriter.h"
#include "platform/docx/XmlText.h"
#include "platform/WorkerPool.h"

#include <QBuffer>
#include <QStringEncoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr char WordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char RelationshipNamespace[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char DrawingNamespace[] = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr char GraphicNamespace[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr char PictureNamespace[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";

using docx::Twips;

// Qt's quality for PNG names the deflate level (100 − quality) × 9 / 91: 80 packs with the fastest
// level, in half the time of the default. A scheme picture, one bit a pixel, then takes a few
// kilobytes more, and its pixels stay as they were.
constexpr int FastPngQuality = 80;

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Packing into memory fails only for want of memory; a picture left empty would be lost.
    if (!image.save(&buffer, "PNG", FastPngQuality))
        throw std::bad_alloc();
    return bytes;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r';
}

// Whether a reader that trims and joins white space would change the text.
bool spacesMatter(std::string_view text)
{
    if (isSpace(text.front()) || isSpace(text.back()))
        return true;
    return std::adjacent_find(text.begin(), text.end(), [](char a, char b) { return isSpace(a) && isSpace(b); })
           != text.end();
}

// The height of the empty paragraphs that close a section, in points.
constexpr double ClosingLineHeight = 1;

long long emus(double points) { return std::llround(points * 12700); }

// Writes the XML of a document body, or of some of its sections; pictures are collected as they
// come. A writer of a part of the body (with provisional styles) writes stand-ins for what
// depends on the parts before it: style ids, drawing numbers and picture relationships.
class BodyWriter {
public:
    // `result` takes the pictures; none for a part's writer.
    BodyWriter(DocumentXml* result, NamedStyles& styles) : result_(result), styles_(styles) {}

    // Sections first..end-1; the body's last section closes it with its page set-up.
    void writeSections(XmlElement body, const docx::Body& content, std::size_t first, std::size_t end);
    // Waits for the pictures' PNG bytes.
    void collectPictures();
    // The relationship of the picture, which is packed as PNG on a worker thread when new.
    std::string pictureRelationship(const QImage& image);

    long long drawingCount() const { return drawingCount_; }
    // A part's pictures, by the numbers of their stand-ins.
    const std::vector<QImage>& partPictures() const { return partPictures_; }

private:
    // Each block's elements are written straight into the body's text (XmlDirect).
    void writeBlocks(XmlDirect& out, const docx::Section& section, const docx::PageSetup* sectionEnd);
    // A paragraph of the body (closing its section when sectionEnd is given) or of a table cell.
    void writeParagraph(XmlDirect& out, const docx::Paragraph& paragraph, const docx::PageSetup* sectionEnd,
                        bool inCell = false, bool keptWithNext = false);
    void writeRun(XmlDirect& out, const docx::Run& run, const docx::RunFormat& paragraphFont);
    void writeText(XmlDirect& out, const QString& text);
    void writePicture(XmlDirect& out, const docx::Picture& picture);
    void writeGraphic(XmlDirect& out, const std::string& relationship, const std::string& id, long long width,
                      long long height);
    void writeSectionSetup(XmlDirect& out, const docx::PageSetup& page);
    // A table; with `closesSection`, one that only empty closing paragraphs follow.
    void writeTable(XmlDirect& out, const docx::TableData& table, bool closesSection);
    void writeTableProperties(XmlDirect& out, const docx::TableData& data);
    void writeCell(XmlDirect& out, const docx::TableData& table, int rowIndex, int column, bool keptWithNext);
    void writeBorder(XmlDirect& out, std::string_view side, WdLine line);

    DocumentXml* result_;
    NamedStyles& styles_;
    std::map<qint64, std::string> pictureIds_;
    std::vector<QImage> partPictures_;
    std::vector<Pending<QByteArray>> pngs_;  // one for each of result_.media
    long long drawingCount_ = 0;
    // Each run's text in UTF-8, in one buffer used again and again.
    QStringEncoder utf8_{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    std::string utf8Text_;
};

void BodyWriter::writeSections(XmlElement body, const docx::Body& content, std::size_t first, std::size_t end)
{
    XmlDirect out(body);
    for (std::size_t i = first; i < end; ++i) {
        const bool last = i + 1 == content.sections.size();
        const docx::Section& section = *content.sections[i];
        writeBlocks(out, section, last ? nullptr : &section.page);
        if (last)
            writeSectionSetup(out, section.page);
    }
}

// The empty paragraphs that only close their section (or the document) are one point high without
// space around them, so that they still fit under a page filled to its last line instead of
// spilling onto a page of their own. Each keeps its indent and alignment.
docx::Paragraph closingParagraph(const docx::ParagraphFormat& format)
{
    docx::Paragraph closing;
    closing.format.alignment = format.alignment;
    closing.format.firstLineIndent = format.firstLineIndent;
    closing.format.exactLineHeight = ClosingLineHeight;
    closing.markFormat.size = ClosingLineHeight;
    return closing;
}

// Where the empty paragraphs that end the section start (the number of blocks when it ends with
// text or a table): they hold nothing and only close the section.
std::size_t closingParagraphsStart(const docx::Section& section)
{
    std::size_t start = section.blocks.size();
    while (start > 0 && section.blocks[start - 1].paragraph && section.blocks[start - 1].paragraph->isEmpty())
        --start;
    return start;
}

void BodyWriter::writeBlocks(XmlDirect& out, const docx::Section& section, const docx::PageSetup* sectionEnd)
{
    const std::size_t closing = closingParagraphsStart(section);
    for (std::size_t b = 0; b < section.blocks.size(); ++b) {
        const docx::Block& block = section.blocks[b];
        const bool last = b + 1 == section.blocks.size();
        const docx::PageSetup* end = last ? sectionEnd : nullptr;
        if (block.paragraph) {
            if (b >= closing)
                writeParagraph(out, closingParagraph(block.paragraph->format), end);
            else
                writeParagraph(out, *block.paragraph, end);
        } else {
            writeTable(out, *block.table, b + 1 >= closing);
            if (end)
                writeParagraph(out, closingParagraph(docx::ParagraphFormat{}), end);
        }
    }
}

void BodyWriter::writeParagraph(XmlDirect& out, const docx::Paragraph& paragraph, const docx::PageSetup* sectionEnd,
                                bool inCell, bool keptWithNext)
{
    out.open("w:p");
    out.open("w:pPr");
    const docx::RunFormat font = styles_.writeParagraphStyle(out, paragraph, inCell, keptWithNext);
    if (sectionEnd)
        writeSectionSetup(out, *sectionEnd);
    out.close("w:pPr");
    for (const docx::Run& run : paragraph.runs)
        writeRun(out, run, font);
    out.close("w:p");
}

void BodyWriter::writeRun(XmlDirect& out, const docx::Run& run, const docx::RunFormat& paragraphFont)
{
    out.open("w:r");
    styles_.writeRunStyle(out, run.format, paragraphFont);
    if (run.picture)
        writePicture(out, *run.picture);
    else
        writeText(out, run.text);
    out.close("w:r");
}

// Tabs become w:tab elements between the pieces of text. A piece keeps its spaces as they are
// only where a reader would otherwise drop or join some: at either end, or two in a row.
void BodyWriter::writeText(XmlDirect& out, const QString& text)
{
    utf8Text_.resize(std::size_t(utf8_.requiredSpace(text.size())));
    const char* end = utf8_.appendToBuffer(utf8Text_.data(), XmlSafeText(text));
    const std::string_view all(utf8Text_.data(), std::size_t(end - utf8Text_.data()));
    for (std::size_t start = 0;;) {
        const std::size_t tab = all.find('\t', start);
        const std::string_view piece = all.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (!piece.empty()) {
            out.open("w:t");
            if (spacesMatter(piece))
                out.attribute("xml:space", "preserve");
            out.text(piece);
            out.close("w:t");
        }
        if (tab == std::string_view::npos)
            return;
        out.empty("w:tab");
        start = tab + 1;
    }
}

// Each new picture is packed as PNG on a worker thread while the text goes on being written.
std::string BodyWriter::pictureRelationship(const QImage& image)
{
    const auto known = pictureIds_.find(image.cacheKey());
    if (known != pictureIds_.end())
        return known->second;
    if (!result_) {
        partPictures_.push_back(image);
        return pictureIds_.emplace(image.cacheKey(), NamedStyles::ProvisionalId('R', partPictures_.size() - 1))
            .first->second;
    }
    const int number = int(result_->media.size()) + 1;
    MediaFile file{QStringLiteral("media/image%1.png").arg(number), QStringLiteral("rIdPicture%1").arg(number), {}};
    pngs_.push_back(WorkerPool::shared().run([image] { return pngBytes(image); }));
    result_->media.push_back(std::move(file));
    return pictureIds_.emplace(image.cacheKey(), result_->media.back().relationshipId.toStdString()).first->second;
}

void BodyWriter::collectPictures()
{
    for (std::size_t i = 0; i < pngs_.size(); ++i)
        result_->media[i].bytes = pngs_[i].get();
}

void setSize(XmlDirect& out, long long width, long long height)
{
    out.attribute("cx", width);
    out.attribute("cy", height);
}

void setIdAndName(XmlDirect& out, const std::string& id)
{
    out.attribute("id", id);
    out.attribute("name", "Picture " + id);
}

void BodyWriter::writePicture(XmlDirect& out, const docx::Picture& picture)
{
    ++drawingCount_;
    const std::string id = result_ ? std::to_string(drawingCount_) : NamedStyles::ProvisionalId('D', drawingCount_);
    const long long width = emus(picture.width);
    const long long height = emus(picture.height);
    out.open("w:drawing");
    out.open("wp:inline");
    for (const char* distance : {"distT", "distB", "distL", "distR"})
        out.attribute(distance, 0LL);
    out.open("wp:extent");
    setSize(out, width, height);
    out.close("wp:extent");
    out.open("wp:docPr");
    setIdAndName(out, id);
    out.close("wp:docPr");
    out.open("wp:cNvGraphicFramePr");
    out.empty("a:graphicFrameLocks", "noChangeAspect", 1LL);
    out.close("wp:cNvGraphicFramePr");
    writeGraphic(out, pictureRelationship(picture.image), id, width, height);
    out.close("wp:inline");
    out.close("w:drawing");
}

void BodyWriter::writeGraphic(XmlDirect& out, const std::string& relationship, const std::string& id,
                              long long width, long long height)
{
    out.open("a:graphic");
    out.open("a:graphicData");
    out.attribute("uri", PictureNamespace);
    out.open("pic:pic");
    out.open("pic:nvPicPr");
    out.open("pic:cNvPr");
    setIdAndName(out, id);
    out.close("pic:cNvPr");
    out.empty("pic:cNvPicPr");
    out.close("pic:nvPicPr");
    out.open("pic:blipFill");
    out.empty("a:blip", "r:embed", relationship);
    out.open("a:stretch");
    out.empty("a:fillRect");
    out.close("a:stretch");
    out.close("pic:blipFill");
    out.open("pic:spPr");
    out.open("a:xfrm");
    out.open("a:off");
    out.attribute("x", 0LL);
    out.attribute("y", 0LL);
    out.close("a:off");
    out.open("a:ext");
    setSize(out, width, height);
    out.close("a:ext");
    out.close("a:xfrm");
    out.open("a:prstGeom");
    out.attribute("prst", "rect");
    out.empty("a:avLst");
    out.close("a:prstGeom");
    out.close("pic:spPr");
    out.close("pic:pic");
    out.close("a:graphicData");
    out.close("a:graphic");
}

void BodyWriter::writeSectionSetup(XmlDirect& out, const docx::PageSetup& page)
{
    out.open("w:sectPr");
    out.empty("w:type", "w:val", "nextPage");
    out.open("w:pgSz");
    out.attribute("w:w", Twips(page.pageWidth));
    out.attribute("w:h", Twips(page.pageHeight));
    if (page.orientation == WdOrientation::Landscape)
        out.attribute("w:orient", "landscape");
    out.close("w:pgSz");
    out.open("w:pgMar");
    out.attribute("w:top", Twips(page.topMargin));
    out.attribute("w:right", Twips(page.rightMargin));
    out.attribute("w:bottom", Twips(page.bottomMargin));
    out.attribute("w:left", Twips(page.leftMargin));
    out.attribute("w:header", 708LL);
    out.attribute("w:footer", 708LL);
    out.attribute("w:gutter", 0LL);
    out.close("w:pgMar");
    out.close("w:sectPr");
}

void BodyWriter::writeBorder(XmlDirect& out, std::string_view side, WdLine line)
{
    if (line == WdLine::Default)
        return;
    out.open(side);
    if (line == WdLine::None) {
        out.attribute("w:val", "nil");
    } else {
        out.attribute("w:val", "single");
        out.attribute("w:sz", line == WdLine::Single225pt ? 18LL : 4LL);
        out.attribute("w:space", 0LL);
        out.attribute("w:color", "auto");
    }
    out.close(side);
}

void BodyWriter::writeTableProperties(XmlDirect& out, const docx::TableData& data)
{
    double width = 0;
    for (double column : data.columnWidths)
        width += column;
    out.open("w:tblPr");
    out.open("w:tblW");
    out.attribute("w:w", Twips(width));
    out.attribute("w:type", "dxa");
    out.close("w:tblW");
    out.open("w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        writeBorder(out, side, WdLine::Single);
    out.close("w:tblBorders");
    out.empty("w:tblLayout", "w:type", "fixed");
    out.open("w:tblCellMar");
    for (const char* side : {"w:left", "w:right"}) {
        out.open(side);
        out.attribute("w:w", 108LL);
        out.attribute("w:type", "dxa");
        out.close(side);
    }
    out.close("w:tblCellMar");
    out.close("w:tblPr");
    out.open("w:tblGrid");
    for (double column : data.columnWidths)
        out.empty("w:gridCol", "w:w", Twips(column));
    out.close("w:tblGrid");
}

// The rows repeated at the top of every page the table runs onto, counted from its first row.
int headingRowCount(const docx::TableData& data)
{
    int count = 0;
    while (count < data.rows && data.headingRows[std::size_t(count)])
        ++count;
    return count;
}

// No row is split over two pages: a row that does not fit under the rows above it goes on to the
// next page whole, so that no part of its cells opens a page as a row of its own.
void writeRowProperties(XmlDirect& out, const docx::TableData& data, int index)
{
    const auto height = data.rowHeights[std::size_t(index)];
    const bool heading = data.headingRows[std::size_t(index)];
    out.open("w:trPr");
    out.empty("w:cantSplit");
    if (height) {
        out.open("w:trHeight");
        out.attribute("w:val", Twips(*height));
        out.attribute("w:hRule", "atLeast");
        out.close("w:trHeight");
    }
    if (heading)
        out.empty("w:tblHeader");
    out.close("w:trPr");
}

// The last row of a table that only closing paragraphs follow is kept on their page: when they
// do not fit under the table, the row goes on to the next page with them instead of leaving them
// alone on a page of their own. The heading rows are kept with the first row of data, and that
// with the next, so that a table never ends a page with its headings and one row under them.
void BodyWriter::writeTable(XmlDirect& out, const docx::TableData& data, bool closesSection)
{
    out.open("w:tbl");
    writeTableProperties(out, data);
    const int headings = headingRowCount(data);
    for (int row = 0; row < data.rows; ++row) {
        out.open("w:tr");
        const bool headed = headings > 0 && row <= headings;
        writeRowProperties(out, data, row);
        for (int column = 0; column < data.columns;) {
            const docx::GridCell& cell = data.cell(row, column);
            writeCell(out, data, row, column, headed || (closesSection && row + 1 == data.rows));
            column += data.cell(cell.ownerRow, cell.ownerColumn).columnSpan;
        }
        out.close("w:tr");
    }
    out.close("w:tbl");
}

// One row's piece of a cell: the whole cell, or the part of a vertically merged cell in this row.
void BodyWriter::writeCell(XmlDirect& out, const docx::TableData& table, int rowIndex, int column, bool keptWithNext)
{
    const docx::GridCell& covered = table.cell(rowIndex, column);
    const docx::GridCell& owner = table.cell(covered.ownerRow, covered.ownerColumn);
    const bool first = covered.ownerRow == rowIndex;
    const bool last = covered.ownerRow + owner.rowSpan - 1 == rowIndex;
    const int lastColumn = column + owner.columnSpan - 1;

    out.open("w:tc");
    out.open("w:tcPr");
    double width = 0;
    for (int c = column; c <= lastColumn; ++c)
        width += table.columnWidths[std::size_t(c)];
    out.open("w:tcW");
    out.attribute("w:w", Twips(width));
    out.attribute("w:type", "dxa");
    out.close("w:tcW");
    if (owner.columnSpan > 1)
        out.empty("w:gridSpan", "w:val", static_cast<long long>(owner.columnSpan));
    if (owner.rowSpan > 1)
        out.empty("w:vMerge", "w:val", first ? "restart" : "continue");
    const std::pair<const char*, WdLine> edges[] = {
        {"w:top", first ? table.horizontalEdge(rowIndex, column) : WdLine::Default},
        {"w:left", table.verticalEdge(rowIndex, column)},
        {"w:bottom", last ? table.horizontalEdge(rowIndex + 1, column) : WdLine::Default},
        {"w:right", table.verticalEdge(rowIndex, lastColumn + 1)},
    };
    if (std::any_of(std::begin(edges), std::end(edges), [](const auto& edge) { return edge.second != WdLine::Default; })) {
        out.open("w:tcBorders");
        for (const auto& [side, line] : edges)
            writeBorder(out, side, line);
        out.close("w:tcBorders");
    }
    if (owner.textDirection == WdTextDirection::BottomToTop)
        out.empty("w:textDirection", "w:val", "btLr");
    if (owner.verticalAlignment == WdVerticalAlignment::Center)
        out.empty("w:vAlign", "w:val", "center");
    out.close("w:tcPr");

    if (!first) {
        const docx::Paragraph& model = *owner.paragraphs.front();
        docx::Paragraph empty;
        empty.format = model.format;
        empty.markFormat = model.markFormat;
        empty.fittedFrom = model.fittedFrom;
        empty.spaceBeforeFittedFrom = model.spaceBeforeFittedFrom;
        writeParagraph(out, empty, nullptr, true, keptWithNext);
    } else {
        for (const auto& paragraph : owner.paragraphs)
            writeParagraph(out, *paragraph, nullptr, true, keptWithNext);
    }
    out.close("w:tc");
}

// About the size of a body's XML (a few hundred bytes per paragraph or cell), so that the text
// is allocated once instead of being copied as it grows.
std::size_t estimatedXmlSize(const docx::Section& section)
{
    constexpr std::size_t BytesPerBlock = 400;
    std::size_t size = 0;
    for (const docx::Block& block : section.blocks)
        size += block.table ? std::size_t(block.table->rows * block.table->columns) * BytesPerBlock : BytesPerBlock;
    return size;
}

std::size_t estimatedXmlSize(const docx::Body& body)
{
    std::size_t size = 8192;
    for (const auto& section : body.sections)
        size += estimatedXmlSize(*section);
    return size;
}

// Pieces of the main part handed to a sink as it is written: large enough that each is worth
// packing on a worker thread, small enough that the first is ready early and that the heaps
// hand out the same memory for them again and again instead of growing and shrinking.
constexpr std::size_t XmlPieceSize = 1 << 18;

XmlElement startDocument(XmlStreamWriter& writer)
{
    XmlElement root = writer.root("w:document");
    root.attribute("xmlns:w", WordNamespace);
    root.attribute("xmlns:r", RelationshipNamespace);
    root.attribute("xmlns:wp", DrawingNamespace);
    root.attribute("xmlns:a", GraphicNamespace);
    root.attribute("xmlns:pic", PictureNamespace);
    return root;
}

DocumentXml buildDocumentXml(XmlStreamWriter& writer, const docx::Body& body, const TemplateStyles& templateStyles)
{
    DocumentXml result;
    XmlElement root = startDocument(writer);
    NamedStyles styles(templateStyles, body.paragraphStyleNames);
    BodyWriter bodyWriter(&result, styles);
    bodyWriter.writeSections(root.append_child("w:body"), body, 0, body.sections.size());
    result.xml = writer.finish();
    bodyWriter.collectPictures();
    result.styles = styles.definitions();
    return result;
}

// What a part's stand-ins stand for in the document.
struct PartIds {
    std::vector<std::string> styles;
    long long drawingsBefore = 0;
    std::vector<std::string> relationships;
};

// One piece of a part's XML with its stand-ins replaced. A piece ends before an element, so
// every stand-in lies within one piece.
std::string resolvedPiece(const std::string& xml, const PartIds& ids)
{
    std::string piece;
    piece.reserve(xml.size() + xml.size() / 8);
    for (std::size_t start = 0;;) {
        const std::size_t mark = xml.find(NamedStyles::ProvisionalStart, start);
        piece.append(xml, start, mark == std::string::npos ? mark : mark - start);
        if (mark == std::string::npos)
            return piece;
        const std::size_t end = xml.find(NamedStyles::ProvisionalEnd, mark);
        std::size_t number = 0;
        std::from_chars(xml.data() + mark + 2, xml.data() + end, number);
        switch (xml[mark + 1]) {
        case 'S': piece += ids.styles.at(number); break;
        case 'D': piece += std::to_string(ids.drawingsBefore + static_cast<long long>(number)); break;
        default: piece += ids.relationships.at(number); break;
        }
        start = end + 1;
    }
}

// Some sections of the body written apart from the others, in pieces, with stand-ins for what
// depends on the sections before them.
struct BodyPart {
    std::size_t first = 0;
    std::size_t end = 0;
    NamedStyles styles{NamedStyles::Provisional{}};
    std::vector<std::string> pieces;
    long long drawings = 0;
    std::vector<QImage> pictures;

    void write(const docx::Body& body)
    {
        XmlStreamWriter writer([this](std::string piece) { pieces.push_back(std::move(piece)); }, XmlPieceSize);
        BodyWriter partWriter(nullptr, styles);
        partWriter.writeSections(writer.fragment("w:body"), body, first, end);
        writer.finish();
        drawings = partWriter.drawingCount();
        pictures = partWriter.partPictures();
    }

    // The pieces with their stand-ins replaced; each written piece is let go once it is.
    std::vector<std::string> resolved(const PartIds& ids)
    {
        std::vector<std::string> result;
        for (std::string& piece : pieces) {
            if (!piece.empty())
                result.push_back(resolvedPiece(piece, ids));
            std::string().swap(piece);
        }
        return result;
    }
};

// The part's styles, drawings and pictures numbered after those of every part before it, the
// pictures given to the writer of the whole document.
PartIds numberedAfter(const BodyPart& part, long long drawingsBefore, NamedStyles& styles, BodyWriter& pictures)
{
    PartIds ids{styles.adopt(part.styles), drawingsBefore, {}};
    for (const QImage& picture : part.pictures)
        ids.relationships.push_back(pictures.pictureRelationship(picture));
    return ids;
}

// The sections cut into `count` runs of about the same estimated size.
std::vector<BodyPart> bodyParts(const docx::Body& body, std::size_t count)
{
    std::size_t total = 0;
    for (const auto& section : body.sections)
        total += estimatedXmlSize(*section);
    std::vector<BodyPart> parts(count);
    std::size_t part = 0;
    std::size_t written = 0;
    for (std::size_t i = 0; i < body.sections.size(); ++i) {
        written += estimatedXmlSize(*body.sections[i]);
        parts[part].end = i + 1;
        if (part + 1 < count && i + 1 < body.sections.size() && written * count >= total * (part + 1)) {
            ++part;
            parts[part].first = i + 1;
        }
    }
    parts.resize(part + 1);
    parts.back().end = body.sections.size();
    return parts;
}

// The body written in parts on the worker threads, a few parts ahead of the one being handed
// to the sink, so that only those few are held at once. The first part is written here, as one
// writer writes it, while the workers write the next ones; each later part's styles, drawings
// and pictures are then numbered in document order, its stand-ins replaced on a worker, and its
// text handed on.
DocumentXml buildInParts(const docx::Body& body, const TemplateStyles& templateStyles,
                         const XmlStreamWriter::PieceSink& sink, std::size_t partCount,
                         const SectionsWritten& written)
{
    std::vector<BodyPart> parts = bodyParts(body, partCount);
    WorkerPool& workers = WorkerPool::shared();
    std::deque<Pending<void>> writing;
    std::size_t nextToWrite = 1;
    const auto writeAhead = [&] {
        for (; nextToWrite < parts.size() && writing.size() < workers.size(); ++nextToWrite)
            writing.push_back(workers.run([&body, &part = parts[nextToWrite]] { part.write(body); }));
    };
    writeAhead();

    DocumentXml result;
    NamedStyles styles(templateStyles, body.paragraphStyleNames);
    BodyWriter writer(&result, styles);
    XmlStreamWriter xml(sink, XmlPieceSize);
    const XmlElement bodyNode = startDocument(xml).append_child("w:body");
    writer.writeSections(bodyNode, body, parts.front().first, parts.front().end);
    const auto done = [&](const BodyPart& part) {
        if (written)
            written(part.first, part.end);
    };
    done(parts.front());
    long long drawings = writer.drawingCount();
    std::optional<Pending<std::vector<std::string>>> before;
    const auto handOn = [&](const BodyPart& part) {
        for (std::string& piece : before->get())
            bodyNode.raw(std::move(piece));
        done(part);
    };
    for (std::size_t k = 1; k < parts.size(); ++k) {
        writing.front().get();
        writing.pop_front();
        writeAhead();
        BodyPart& part = parts[k];
        Pending<std::vector<std::string>> resolving =
            workers.run([&part, ids = numberedAfter(part, drawings, styles, writer)] { return part.resolved(ids); });
        drawings += part.drawings;
        std::vector<QImage>().swap(part.pictures);
        if (before)
            handOn(parts[k - 1]);
        before.emplace(std::move(resolving));
    }
    if (before)
        handOn(parts.back());
    result.xml = xml.finish();
    writer.collectPictures();
    result.styles = styles.definitions();
    return result;
}

}  // namespace

DocumentXml BuildDocumentXml(const docx::Body& body, const TemplateStyles& templateStyles)
{
    XmlStreamWriter writer(estimatedXmlSize(body));
    return buildDocumentXml(writer, body, templateStyles);
}

DocumentXml BuildDocumentXml(const docx::Body& body, const TemplateStyles& templateStyles,
                             const XmlStreamWriter::PieceSink& sink, std::size_t partSize,
                             const SectionsWritten& written)
{
    const std::size_t parts = std::min(body.sections.size(), estimatedXmlSize(body) / partSize);
    if (parts > 1)
        return buildInParts(body, templateStyles, sink, parts, written);
    XmlStreamWriter writer(sink, XmlPieceSize);
    DocumentXml result = buildDocumentXml(writer, body, templateStyles);
    if (written)
        written(0, body.sections.size());
    return result;
}
