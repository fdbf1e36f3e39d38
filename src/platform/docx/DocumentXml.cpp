#include "platform/docx/DocumentXml.h"

#include "platform/docx/XmlText.h"

#include <QBuffer>

#include <pugixml.hpp>

#include <cmath>
#include <map>

namespace {

constexpr char WordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char RelationshipNamespace[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char DrawingNamespace[] = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr char GraphicNamespace[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr char PictureNamespace[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";

long long twips(double points) { return std::llround(points * 20); }
long long emus(double points) { return std::llround(points * 12700); }

void setAttribute(pugi::xml_node node, const char* name, long long value)
{
    node.append_attribute(name).set_value(value);
}

pugi::xml_node child(pugi::xml_node parent, const char* name, const char* value = nullptr)
{
    pugi::xml_node node = parent.append_child(name);
    if (value)
        node.append_attribute("w:val") = value;
    return node;
}

const char* alignmentValue(WdAlignment alignment)
{
    switch (alignment) {
    case WdAlignment::Center: return "center";
    case WdAlignment::Right: return "right";
    case WdAlignment::Justify: return "both";
    case WdAlignment::Left: break;
    }
    return "left";
}

// Writes the XML of one document body; pictures are collected as they come.
class BodyWriter {
public:
    explicit BodyWriter(DocumentXml& result) : result_(result) {}

    void writeBody(pugi::xml_node body, const docx::Body& content);

private:
    void writeBlocks(pugi::xml_node parent, const docx::Section& section, const docx::PageSetup* sectionEnd);
    void writeParagraph(pugi::xml_node parent, const docx::Paragraph& paragraph, const docx::PageSetup* sectionEnd);
    void writeRunFormat(pugi::xml_node parent, const docx::RunFormat& format);
    void writeRun(pugi::xml_node paragraph, const docx::Run& run);
    void writeText(pugi::xml_node run, const QString& text);
    void writePicture(pugi::xml_node run, const docx::Picture& picture);
    void writeGraphic(pugi::xml_node inlined, const QString& relationship, long long id, long long width,
                      long long height);
    QString pictureRelationship(const QImage& image);
    void writeSectionSetup(pugi::xml_node parent, const docx::PageSetup& page);
    void writeTable(pugi::xml_node parent, const docx::TableData& table);
    void writeTableProperties(pugi::xml_node table, const docx::TableData& data);
    void writeCell(pugi::xml_node row, const docx::TableData& table, int rowIndex, int column);
    void writeBorder(pugi::xml_node borders, const char* side, WdLine line);

    DocumentXml& result_;
    std::map<qint64, QString> pictureIds_;
    long long drawingCount_ = 0;
};

void BodyWriter::writeBody(pugi::xml_node body, const docx::Body& content)
{
    for (std::size_t i = 0; i < content.sections.size(); ++i) {
        const bool last = i + 1 == content.sections.size();
        const docx::Section& section = *content.sections[i];
        writeBlocks(body, section, last ? nullptr : &section.page);
        if (last)
            writeSectionSetup(body, section.page);
    }
}

void BodyWriter::writeBlocks(pugi::xml_node parent, const docx::Section& section, const docx::PageSetup* sectionEnd)
{
    for (std::size_t b = 0; b < section.blocks.size(); ++b) {
        const docx::Block& block = section.blocks[b];
        const docx::PageSetup* end = b + 1 == section.blocks.size() ? sectionEnd : nullptr;
        if (block.paragraph) {
            writeParagraph(parent, *block.paragraph, end);
        } else {
            writeTable(parent, *block.table);
            if (end)
                writeParagraph(parent, docx::Paragraph{}, end);
        }
    }
}

void BodyWriter::writeParagraph(pugi::xml_node parent, const docx::Paragraph& paragraph,
                                const docx::PageSetup* sectionEnd)
{
    pugi::xml_node node = parent.append_child("w:p");
    pugi::xml_node properties = node.append_child("w:pPr");
    pugi::xml_node spacing = properties.append_child("w:spacing");
    setAttribute(spacing, "w:before", twips(paragraph.format.spaceBefore));
    setAttribute(spacing, "w:after", twips(paragraph.format.spaceAfter));
    const double indent = paragraph.format.firstLineIndent;
    if (indent != 0)
        setAttribute(properties.append_child("w:ind"), indent > 0 ? "w:firstLine" : "w:hanging", twips(std::abs(indent)));
    child(properties, "w:jc", alignmentValue(paragraph.format.alignment));
    writeRunFormat(properties, paragraph.markFormat);
    if (sectionEnd)
        writeSectionSetup(properties, *sectionEnd);
    for (const docx::Run& run : paragraph.runs)
        writeRun(node, run);
}

void BodyWriter::writeRunFormat(pugi::xml_node parent, const docx::RunFormat& format)
{
    pugi::xml_node properties = parent.append_child("w:rPr");
    if (format.bold)
        properties.append_child("w:b");
    if (format.italic)
        properties.append_child("w:i");
    const long long halfPoints = std::llround(format.size * 2);
    setAttribute(properties.append_child("w:sz"), "w:val", halfPoints);
    setAttribute(properties.append_child("w:szCs"), "w:val", halfPoints);
    if (format.superscript)
        child(properties, "w:vertAlign", "superscript");
}

void BodyWriter::writeRun(pugi::xml_node paragraph, const docx::Run& run)
{
    pugi::xml_node node = paragraph.append_child("w:r");
    writeRunFormat(node, run.format);
    if (run.picture)
        writePicture(node, *run.picture);
    else
        writeText(node, XmlSafeText(run.text));
}

void BodyWriter::writeText(pugi::xml_node run, const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            run.append_child("w:tab");
        if (pieces[i].isEmpty())
            continue;
        pugi::xml_node node = run.append_child("w:t");
        node.append_attribute("xml:space") = "preserve";
        node.text().set(pieces[i].toUtf8().constData());
    }
}

QString BodyWriter::pictureRelationship(const QImage& image)
{
    const auto known = pictureIds_.find(image.cacheKey());
    if (known != pictureIds_.end())
        return known->second;
    const int number = int(result_.media.size()) + 1;
    MediaFile file{QStringLiteral("media/image%1.png").arg(number), QStringLiteral("rIdPicture%1").arg(number), {}};
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    pictureIds_.emplace(image.cacheKey(), file.relationshipId);
    result_.media.push_back(std::move(file));
    return result_.media.back().relationshipId;
}

void setSize(pugi::xml_node node, long long width, long long height)
{
    setAttribute(node, "cx", width);
    setAttribute(node, "cy", height);
}

void setIdAndName(pugi::xml_node node, long long id)
{
    setAttribute(node, "id", id);
    node.append_attribute("name") = ("Picture " + std::to_string(id)).c_str();
}

void BodyWriter::writePicture(pugi::xml_node run, const docx::Picture& picture)
{
    const long long id = ++drawingCount_;
    const long long width = emus(picture.width);
    const long long height = emus(picture.height);
    pugi::xml_node inlined = run.append_child("w:drawing").append_child("wp:inline");
    for (const char* distance : {"distT", "distB", "distL", "distR"})
        setAttribute(inlined, distance, 0);
    setSize(inlined.append_child("wp:extent"), width, height);
    setIdAndName(inlined.append_child("wp:docPr"), id);
    inlined.append_child("wp:cNvGraphicFramePr").append_child("a:graphicFrameLocks").append_attribute("noChangeAspect") = 1;
    writeGraphic(inlined, pictureRelationship(picture.image), id, width, height);
}

void BodyWriter::writeGraphic(pugi::xml_node inlined, const QString& relationship, long long id, long long width,
                              long long height)
{
    pugi::xml_node data = inlined.append_child("a:graphic").append_child("a:graphicData");
    data.append_attribute("uri") = PictureNamespace;
    pugi::xml_node pic = data.append_child("pic:pic");
    pugi::xml_node nonVisual = pic.append_child("pic:nvPicPr");
    setIdAndName(nonVisual.append_child("pic:cNvPr"), id);
    nonVisual.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    fill.append_child("a:blip").append_attribute("r:embed") = relationship.toUtf8().constData();
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node shape = pic.append_child("pic:spPr");
    pugi::xml_node transform = shape.append_child("a:xfrm");
    pugi::xml_node offset = transform.append_child("a:off");
    setAttribute(offset, "x", 0);
    setAttribute(offset, "y", 0);
    setSize(transform.append_child("a:ext"), width, height);
    pugi::xml_node geometry = shape.append_child("a:prstGeom");
    geometry.append_attribute("prst") = "rect";
    geometry.append_child("a:avLst");
}

void BodyWriter::writeSectionSetup(pugi::xml_node parent, const docx::PageSetup& page)
{
    pugi::xml_node section = parent.append_child("w:sectPr");
    child(section, "w:type", "nextPage");
    pugi::xml_node size = section.append_child("w:pgSz");
    setAttribute(size, "w:w", twips(page.pageWidth));
    setAttribute(size, "w:h", twips(page.pageHeight));
    if (page.orientation == WdOrientation::Landscape)
        size.append_attribute("w:orient") = "landscape";
    pugi::xml_node margins = section.append_child("w:pgMar");
    setAttribute(margins, "w:top", twips(page.topMargin));
    setAttribute(margins, "w:right", twips(page.rightMargin));
    setAttribute(margins, "w:bottom", twips(page.bottomMargin));
    setAttribute(margins, "w:left", twips(page.leftMargin));
    setAttribute(margins, "w:header", 708);
    setAttribute(margins, "w:footer", 708);
    setAttribute(margins, "w:gutter", 0);
}

void BodyWriter::writeBorder(pugi::xml_node borders, const char* side, WdLine line)
{
    if (line == WdLine::Default)
        return;
    pugi::xml_node node = borders.append_child(side);
    if (line == WdLine::None) {
        node.append_attribute("w:val") = "nil";
        return;
    }
    node.append_attribute("w:val") = "single";
    setAttribute(node, "w:sz", line == WdLine::Single225pt ? 18 : 4);
    setAttribute(node, "w:space", 0);
    node.append_attribute("w:color") = "auto";
}

void BodyWriter::writeTableProperties(pugi::xml_node table, const docx::TableData& data)
{
    double width = 0;
    for (double column : data.columnWidths)
        width += column;
    pugi::xml_node properties = table.append_child("w:tblPr");
    pugi::xml_node tableWidth = properties.append_child("w:tblW");
    setAttribute(tableWidth, "w:w", twips(width));
    tableWidth.append_attribute("w:type") = "dxa";
    pugi::xml_node borders = properties.append_child("w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        writeBorder(borders, side, WdLine::Single);
    child(properties, "w:tblLayout").append_attribute("w:type") = "fixed";
    pugi::xml_node margins = properties.append_child("w:tblCellMar");
    for (const char* side : {"w:left", "w:right"}) {
        pugi::xml_node margin = margins.append_child(side);
        setAttribute(margin, "w:w", 108);
        margin.append_attribute("w:type") = "dxa";
    }
    pugi::xml_node grid = table.append_child("w:tblGrid");
    for (double column : data.columnWidths)
        setAttribute(grid.append_child("w:gridCol"), "w:w", twips(column));
}

void BodyWriter::writeTable(pugi::xml_node parent, const docx::TableData& data)
{
    pugi::xml_node table = parent.append_child("w:tbl");
    writeTableProperties(table, data);
    for (int row = 0; row < data.rows; ++row) {
        pugi::xml_node rowNode = table.append_child("w:tr");
        if (const auto height = data.rowHeights[std::size_t(row)]) {
            pugi::xml_node rule = rowNode.append_child("w:trPr").append_child("w:trHeight");
            setAttribute(rule, "w:val", twips(*height));
            rule.append_attribute("w:hRule") = "atLeast";
        }
        for (int column = 0; column < data.columns;) {
            const docx::GridCell& cell = data.cell(row, column);
            writeCell(rowNode, data, row, column);
            column += data.cell(cell.ownerRow, cell.ownerColumn).columnSpan;
        }
    }
}

// One row's piece of a cell: the whole cell, or the part of a vertically merged cell in this row.
void BodyWriter::writeCell(pugi::xml_node row, const docx::TableData& table, int rowIndex, int column)
{
    const docx::GridCell& covered = table.cell(rowIndex, column);
    const docx::GridCell& owner = table.cell(covered.ownerRow, covered.ownerColumn);
    const bool first = covered.ownerRow == rowIndex;
    const bool last = covered.ownerRow + owner.rowSpan - 1 == rowIndex;
    const int lastColumn = column + owner.columnSpan - 1;

    pugi::xml_node cell = row.append_child("w:tc");
    pugi::xml_node properties = cell.append_child("w:tcPr");
    double width = 0;
    for (int c = column; c <= lastColumn; ++c)
        width += table.columnWidths[std::size_t(c)];
    pugi::xml_node cellWidth = properties.append_child("w:tcW");
    setAttribute(cellWidth, "w:w", twips(width));
    cellWidth.append_attribute("w:type") = "dxa";
    if (owner.columnSpan > 1)
        setAttribute(properties.append_child("w:gridSpan"), "w:val", owner.columnSpan);
    if (owner.rowSpan > 1)
        child(properties, "w:vMerge", first ? "restart" : "continue");
    pugi::xml_node borders = properties.append_child("w:tcBorders");
    writeBorder(borders, "w:top", first ? table.horizontalEdge(rowIndex, column) : WdLine::Default);
    writeBorder(borders, "w:left", table.verticalEdge(rowIndex, column));
    writeBorder(borders, "w:bottom", last ? table.horizontalEdge(rowIndex + 1, column) : WdLine::Default);
    writeBorder(borders, "w:right", table.verticalEdge(rowIndex, lastColumn + 1));
    if (borders.first_child().empty())
        properties.remove_child(borders);
    if (owner.textDirection == WdTextDirection::BottomToTop)
        child(properties, "w:textDirection", "btLr");
    if (owner.verticalAlignment == WdVerticalAlignment::Center)
        child(properties, "w:vAlign", "center");

    if (!first) {
        docx::Paragraph empty;
        empty.format = owner.paragraphs.front()->format;
        empty.markFormat = owner.paragraphs.front()->markFormat;
        writeParagraph(cell, empty, nullptr);
        return;
    }
    for (const auto& paragraph : owner.paragraphs)
        writeParagraph(cell, *paragraph, nullptr);
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

DocumentXml BuildDocumentXml(const docx::Body& body)
{
    DocumentXml result;
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    pugi::xml_node root = document.append_child("w:document");
    root.append_attribute("xmlns:w") = WordNamespace;
    root.append_attribute("xmlns:r") = RelationshipNamespace;
    root.append_attribute("xmlns:wp") = DrawingNamespace;
    root.append_attribute("xmlns:a") = GraphicNamespace;
    root.append_attribute("xmlns:pic") = PictureNamespace;
    BodyWriter(result).writeBody(root.append_child("w:body"), body);
    StringWriter writer;
    document.save(writer, "", pugi::format_raw);
    result.xml = std::move(writer.text);
    return result;
}
